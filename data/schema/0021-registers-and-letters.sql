-- Version 15: the office's correspondence: the stock opening and closing texts of the
-- outstanding-bills letter, and the free letters of the letter pad.

-- The texts are kept as plain text; the letter is saved for an insurer and one of its offices.
CREATE TABLE SampleLetter (
    Lettercode INTEGER PRIMARY KEY AUTOINCREMENT,
    LetterDescription TEXT,
    LetterDescription2 TEXT,
    Branchautocode INTEGER,
    Compid INTEGER
);

-- One row per letter, printed under the letterhead row of TitelMaster it names (CompId).
-- The caption of the subject (subject1) holds what its box takes, 50 characters.
CREATE TABLE letter (
    SrNo INTEGER PRIMARY KEY AUTOINCREMENT,
    Reportno VARCHAR(60),
    Throo VARCHAR(50),
    LetDate DATETIME,
    NameofLet VARCHAR(150),
    Tothe VARCHAR(150),
    Address1 VARCHAR(150),
    Address2 VARCHAR(150),
    Address3 VARCHAR(150),
    City VARCHAR(90),
    ATT VARCHAR(15),
    Attention VARCHAR(255),
    Ref1 VARCHAR(15),
    Ref TEXT,
    subject1 VARCHAR(50),
    Subdesc TEXT,
    Dear VARCHAR(50),
    LetterDescription TEXT,
    LetterDescription2 TEXT,
    enclosed VARCHAR(20),
    number INTEGER,
    yours VARCHAR(50),
    Yours2 VARCHAR(255),
    enclo TEXT,
    CompId INTEGER
);
