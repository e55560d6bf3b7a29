-- Version 1: the report header and motor particulars tables, report kinds,
-- letterhead, options, fonts, first-page definition rows, default texts,
-- auto-correct pairs and the paint-calculation tables.
--
-- Types follow the stored meaning: VARCHAR(n) is text of at most n characters
-- (the data layer refuses longer values), TEXT a memo, INTEGER a whole number,
-- FLOAT a single-precision and DOUBLE a double-precision number, DATETIME ISO
-- text (yyyy-MM-dd[ HH:mm:ss]), BOOLEAN 0 or 1.

CREATE TABLE PolicyHeading (
    PolicyCode INTEGER PRIMARY KEY AUTOINCREMENT,
    PolicyType VARCHAR(150),
    Shiftto VARCHAR(3),
    SaveRs VARCHAR(15),
    RepNoText VARCHAR(10),
    ReportHed TEXT,
    ReportFormat1 VARCHAR(50),
    ReportFormat2 VARCHAR(50),
    BillFormat VARCHAR(50),
    ReportFormat3 VARCHAR(50),
    BillHeading VARCHAR(70)
);
CREATE INDEX PolicyHeading_Shiftto ON PolicyHeading (Shiftto);

CREATE TABLE TitelMaster (
    CompId INTEGER PRIMARY KEY,
    Companyname VARCHAR(80),
    Address1 VARCHAR(80),
    Address2 VARCHAR(80),
    REsidency VARCHAR(90),
    Degree VARCHAR(80),
    Teliphone VARCHAR(80),
    Licence VARCHAR(80),
    Pannumber VARCHAR(80),
    email VARCHAR(80),
    EccRegno VARCHAR(80),
    Sign VARCHAR(50),
    staxno VARCHAR(80),
    Dateexp VARCHAR(80),
    Footer TEXT,
    HeaderRight TEXT,
    HeaderLeft TEXT,
    HeaderPage2 TEXT,
    FooterBill TEXT,
    FooterBillRight TEXT,
    FirstLine TEXT,
    IRDA VARCHAR(80),
    ReportnoGen BOOLEAN NOT NULL DEFAULT 0,
    LodGraphic BOOLEAN NOT NULL DEFAULT 0,
    Logo BLOB
);

CREATE TABLE Settings (
    isautosave BOOLEAN NOT NULL DEFAULT 0,
    isautocorrect BOOLEAN NOT NULL DEFAULT 0,
    isautotype BOOLEAN NOT NULL DEFAULT 0,
    Iwnumber BOOLEAN NOT NULL DEFAULT 0,
    Iwuppercase BOOLEAN NOT NULL DEFAULT 0,
    Iwmixedcase BOOLEAN NOT NULL DEFAULT 0,
    Suggetion BOOLEAN NOT NULL DEFAULT 0
);

CREATE TABLE Fontsettings (
    Fontnm VARCHAR(150),
    ChBold BOOLEAN NOT NULL DEFAULT 0,
    ChItalic BOOLEAN NOT NULL DEFAULT 0,
    ChUnderline BOOLEAN NOT NULL DEFAULT 0,
    PolicyCode INTEGER PRIMARY KEY,
    Fontsize INTEGER
);

CREATE TABLE SpotFinalMaster (
    IDno INTEGER PRIMARY KEY AUTOINCREMENT,
    PgNo VARCHAR(3),
    CatogaryId INTEGER,
    Srno INTEGER,
    Catogary VARCHAR(255),
    LeftColum VARCHAR(255),
    RightFirstColum VARCHAR(255),
    FieldNameS VARCHAR(255),
    RowType VARCHAR(10),
    SaveData BOOLEAN NOT NULL DEFAULT 0,
    Bold BOOLEAN NOT NULL DEFAULT 0,
    SqlQuery TEXT,
    Recordsets VARCHAR(10),
    maxlen INTEGER,
    ListFieldname VARCHAR(255),
    KeyFieldName VARCHAR(255),
    Iscanceledit BOOLEAN NOT NULL DEFAULT 0,
    Ishide BOOLEAN NOT NULL DEFAULT 0
);
CREATE INDEX SpotFinalMaster_Page ON SpotFinalMaster (PgNo, CatogaryId, Srno);

CREATE TABLE DefaultText (
    DefaID VARCHAR(50) PRIMARY KEY COLLATE NOCASE,
    DefaultText TEXT
);

CREATE TABLE Spellcheck (
    Spellid INTEGER PRIMARY KEY AUTOINCREMENT,
    Spelltext VARCHAR(255),
    Spelldisc VARCHAR(255)
);

CREATE TABLE PaintCalc (
    PDid INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,
    Transactionno INTEGER,
    PaintMaterialRate FLOAT,
    PaintLabourRate FLOAT,
    DentMaterialRate FLOAT,
    DentLabourRate FLOAT
);
CREATE INDEX PaintCalc_Transactionno ON PaintCalc (Transactionno);

CREATE TABLE PaintCalcFbc (
    PDid INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,
    Transactionno INTEGER,
    PaintMaterialRate FLOAT,
    PaintLabourRate FLOAT,
    DentMaterialRate FLOAT,
    DentLabourRate FLOAT
);
CREATE INDEX PaintCalcFbc_Transactionno ON PaintCalcFbc (Transactionno);

CREATE TABLE PaintCalcSummary (
    Paintsumid INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,
    SummaryTitle VARCHAR(255),
    SummaryValue FLOAT,
    SummaryValueEst FLOAT,
    FieldType VARCHAR(255),
    Transactionno INTEGER
);
CREATE INDEX PaintCalcSummary_Transactionno ON PaintCalcSummary (Transactionno);

CREATE TABLE PaintCalcSummaryFbc (
    Paintsumid INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,
    SummaryTitle VARCHAR(255),
    SummaryValue FLOAT,
    SummaryValueEst FLOAT,
    FieldType VARCHAR(255),
    Transactionno INTEGER
);
CREATE INDEX PaintCalcSummaryFbc_Transactionno ON PaintCalcSummaryFbc (Transactionno);

CREATE TABLE PolicyMaster (
    Transactionno INTEGER PRIMARY KEY,
    ReportDate DATETIME,
    Reportno INTEGER,
    Reporttext VARCHAR(20),
    Policycover VARCHAR(16),
    Placeofsucode INTEGER,
    inscompanys VARCHAR(60),
    PolicyNoCol1 VARCHAR(20),
    Claimno VARCHAR(50),
    PolicyNoCol2 VARCHAR(10),
    PolicyNo VARCHAR(50),
    PeriodFromdate DATETIME,
    Periodtodate DATETIME,
    Branchautocode INTEGER,
    Companycode INTEGER,
    INSURED VARCHAR(150),
    INSUREDADDRESS VARCHAR(150),
    Hpawith VARCHAR(80),
    Hpaddress VARCHAR(80),
    AccidentTheft VARCHAR(15),
    Dateandtimeofaccident DATETIME,
    Dateandtimedescrip VARCHAR(70),
    Dateofalotmentofsurvey VARCHAR(70),
    dateofAlltmentofSurvey1 DATETIME,
    Dateandtimeofsurvey VARCHAR(70),
    Dateandtimeofsurvey1 DATETIME,
    TotalClaimAmount DOUBLE,
    proessionalfeeDes VARCHAR(50),
    Professionalfee INTEGER,
    TrvKilioMiter FLOAT,
    TrvKilomiterrate FLOAT,
    Trivaling FLOAT,
    HeltageRate INTEGER,
    HeltagePercentage INTEGER,
    Heltage INTEGER,
    PhotoNo INTEGER,
    PhotoRate INTEGER,
    PhotoAmount INTEGER,
    Othertext VARCHAR(50),
    Other INTEGER,
    RecivedFrom BOOLEAN NOT NULL DEFAULT 0,
    Noofvisit VARCHAR(3),
    ta INTEGER,
    SumInsured DOUBLE,
    SumInsuredFordamagedItem DOUBLE,
    LessExcess DOUBLE,
    LessSalvage DOUBLE,
    Underinsurance INTEGER,
    Shiftto VARCHAR(4),
    ST FLOAT,
    PolicyCode INTEGER,
    Remark TEXT,
    Enclose TEXT,
    PaidBill VARCHAR(1),
    Placeofsurvy VARCHAR(120),
    Servicetax FLOAT,
    BankName VARCHAR(80),
    RecivedProfeFees INTEGER,
    ReceivedPhoto INTEGER,
    ReceivedTraveling INTEGER,
    ReceivedOutstation INTEGER,
    ReceivedOther INTEGER,
    ReceivedTa INTEGER,
    Assessed INTEGER,
    Estimate INTEGER,
    Subject VARCHAR(70),
    Serial INTEGER,
    BankPlace VARCHAR(20),
    ReceiDate DATETIME,
    Tds INTEGER,
    Chqno VARCHAR(30),
    ONPFTB BOOLEAN NOT NULL DEFAULT 0,
    CompID INTEGER,
    DateandtimeText VARCHAR(50),
    EduTax FLOAT,
    REGowner VARCHAR(50),
    tatext VARCHAR(50),
    Photofolder VARCHAR(50),
    PolicyIssuAuth VARCHAR(70),
    PersonDuringSurvey VARCHAR(150),
    Issubmit BOOLEAN NOT NULL DEFAULT 0,
    Billto TEXT,
    IsDigitalPhoto BOOLEAN NOT NULL DEFAULT 0,
    Isimported BOOLEAN NOT NULL DEFAULT 0,
    IsExported BOOLEAN NOT NULL DEFAULT 0,
    ExportId INTEGER,
    Reciptno INTEGER DEFAULT 0,
    Totalfees FLOAT,
    CloseReport BOOLEAN NOT NULL DEFAULT 0,
    SubmisionNote TEXT,
    SubmisionDate DATETIME,
    PersonPresentDurngSurv VARCHAR(150),
    SurveyedBy VARCHAR(150)
);

CREATE TABLE SpotFinalRegister (
    Transactionno INTEGER PRIMARY KEY,
    Reportnumber INTEGER,
    PrvCum BOOLEAN NOT NULL DEFAULT 0,
    RegistereNo2 VARCHAR(12),
    RegistereNo VARCHAR(70),
    dateofregistration DATETIME,
    chassisno VARCHAR(70),
    enginno VARCHAR(70),
    Modlno INTEGER,
    MakeModalyear VARCHAR(10),
    typeofbody VARCHAR(70),
    classofVehicle VARCHAR(70),
    PerAccidentCondition VARCHAR(70),
    regladewgh VARCHAR(70),
    unloadwegh VARCHAR(70),
    FitnessCertNo VARCHAR(70),
    fvalidupto VARCHAR(70),
    permitno VARCHAR(70),
    pvalidupto VARCHAR(70),
    typeofperm VARCHAR(70),
    routareope VARCHAR(70),
    taxbokrecp VARCHAR(70),
    taxbokperiod VARCHAR(70),
    mdlverfy BOOLEAN NOT NULL DEFAULT 0,
    Fuel VARCHAR(40),
    drivername VARCHAR(80),
    draddress VARCHAR(80),
    mdlno VARCHAR(120),
    dateoissue VARCHAR(50),
    Dateofissuvalidupto VARCHAR(50),
    issuiautho VARCHAR(70),
    typeoflice VARCHAR(70),
    badgeno VARCHAR(70),
    Authorisedto VARCHAR(70),
    Endorsements VARCHAR(70),
    RC BOOLEAN NOT NULL DEFAULT 0,
    TC BOOLEAN NOT NULL DEFAULT 0,
    PERMIT BOOLEAN NOT NULL DEFAULT 0,
    FITNESS BOOLEAN NOT NULL DEFAULT 0,
    Causeandnarure TEXT,
    PlaceofAccident VARCHAR(80),
    Plverify BOOLEAN NOT NULL DEFAULT 0,
    FinalSpotHed TEXT,
    issuiautho1 VARCHAR(50),
    Printtextpage BOOLEAN NOT NULL DEFAULT 0,
    Printon2 BOOLEAN NOT NULL DEFAULT 0,
    ODOMITER VARCHAR(50),
    ImposedExcess INTEGER,
    mdltext VARCHAR(100),
    rtpf VARCHAR(150),
    ConstNonEleIDV FLOAT,
    CostOfCnglpg FLOAT,
    CostofEleIdv INTEGER,
    Dateofissue2 DATETIME,
    Dateofbirth DATETIME,
    Colourofvehicle VARCHAR(50),
    Natureoflicence VARCHAR(50),
    RegisterOwner VARCHAR(150),
    AccidentRepoPolic VARCHAR(70),
    DetailsOfThirdParty TEXT,
    CubicCapacityHp VARCHAR(50),
    RegistrationValidiupto DATETIME,
    Tripsheetrem TEXT,
    Dateofissue VARCHAR(50),
    DrivingLiceionnse VARCHAR(70),
    RegistrationCertificate VARCHAR(70),
    RoadTaxVerificat VARCHAR(70),
    RegistrationValidUpto VARCHAR(50),
    Remark TEXT
);

CREATE TABLE FinalSheet2 (
    Transactionno INTEGER PRIMARY KEY,
    Permit BOOLEAN NOT NULL DEFAULT 0,
    Fitness BOOLEAN NOT NULL DEFAULT 0,
    AssessmentRemark TEXT,
    Notes TEXT,
    remkfb INTEGER,
    EstimatedSpai FLOAT,
    AssessedSpai FLOAT,
    EstimatedLab FLOAT,
    AssessedLab FLOAT,
    AssessedLabfromsp FLOAT,
    Xdeptot FLOAT,
    Dep50tot FLOAT,
    Dep30Tot FLOAT,
    Totlabourcharges DOUBLE,
    FbcDate DATETIME,
    depxvalue DOUBLE,
    ServiceTaxLab DOUBLE,
    AddTwingchrg DOUBLE,
    DateofRscptphoto VARCHAR(80),
    intdep INTEGER,
    AssessmentHeading TEXT,
    LabourTaxText VARCHAR(50),
    OtherTaxText VARCHAR(50),
    OtherTax FLOAT,
    CST FLOAT,
    CstText VARCHAR(50),
    Vat FLOAT,
    VatText VARCHAR(50),
    AddStonlabor DOUBLE,
    AddHandlingChargesFBC FLOAT,
    AddMstFBC FLOAT,
    ResailtaxFbc FLOAT,
    WCTTAX FLOAT,
    NotesPrint BOOLEAN NOT NULL DEFAULT 0,
    PrinNotes BOOLEAN NOT NULL DEFAULT 0,
    FbcSalvage INTEGER,
    Catoloss BOOLEAN NOT NULL DEFAULT 0,
    Recomendation VARCHAR(50),
    Rtcn BOOLEAN NOT NULL DEFAULT 0,
    CashlossBasis BOOLEAN NOT NULL DEFAULT 0,
    RepairBasis BOOLEAN NOT NULL DEFAULT 0,
    Netlossbasis BOOLEAN NOT NULL DEFAULT 0,
    TotlossBasis BOOLEAN NOT NULL DEFAULT 0,
    Addtax BOOLEAN NOT NULL DEFAULT 0,
    AddtaxFbc BOOLEAN NOT NULL DEFAULT 0,
    AddedumNote TEXT,
    ValontryExcess INTEGER,
    FBCLabour TEXT,
    FBCDesc TEXT,
    FbCRemark TEXT,
    PaintingTOT INTEGER,
    VATonpainting FLOAT,
    ASSVATonpaining FLOAT,
    AddsVtax FLOAT,
    ASSVATonpainingText VARCHAR(80),
    TotallossHeader TEXT,
    TotallossFooter TEXT,
    ImposedExcess INTEGER,
    EstimateParts FLOAT,
    EstimateLabour FLOAT,
    SpotRepairCharges INTEGER,
    isautocalculate BOOLEAN NOT NULL DEFAULT 0,
    AccidentRepoPolic VARCHAR(70),
    HctaxText VARCHAR(50),
    KstMstText VARCHAR(50),
    Resailtaxtext VARCHAR(50),
    Resailtax INTEGER,
    AddHandlingCharges INTEGER,
    AddMst INTEGER
);

CREATE TABLE SpotSheet2 (
    Transactionno INTEGER PRIMARY KEY,
    detollchal TEXT,
    tachbrttpo BOOLEAN NOT NULL DEFAULT 0,
    Nameofpolicestation VARCHAR(80),
    stationdiaryno VARCHAR(40),
    panchanama BOOLEAN NOT NULL DEFAULT 0,
    actiontak TEXT,
    Vechiclewillbeshiftedto VARCHAR(70),
    Insuredname VARCHAR(70),
    Address VARCHAR(70),
    relation VARCHAR(70),
    anyotherco TEXT,
    PointOfImpact VARCHAR(70),
    PanchanamaText VARCHAR(50),
    Actionteckanpolic VARCHAR(50),
    AccidentRepoPolic VARCHAR(70),
    Tripsheetrem TEXT,
    PermitVerify VARCHAR(70),
    fitnessCertificate VARCHAR(50),
    LoadCarryingCapacity VARCHAR(70),
    TripSheetNumber VARCHAR(70),
    LoadCarryingAttimeofaccident VARCHAR(70)
);
CREATE INDEX PolicyMaster_BranchCode ON PolicyMaster (Branchautocode);
CREATE INDEX PolicyMaster_CompID ON PolicyMaster (CompID);
CREATE INDEX PolicyMaster_Companycode ON PolicyMaster (Companycode);
CREATE INDEX PolicyMaster_ExportId ON PolicyMaster (ExportId);
CREATE INDEX PolicyMaster_Placeofsucode1 ON PolicyMaster (Placeofsucode);
CREATE INDEX PolicyMaster_PolicyCode ON PolicyMaster (PolicyCode);
CREATE INDEX PolicyMaster_Repno ON PolicyMaster (Reporttext);
CREATE INDEX PolicyMaster_Shiftto ON PolicyMaster (Shiftto, Reportno);
CREATE INDEX SpotFinalRegister_Modlno ON SpotFinalRegister (Modlno);
CREATE INDEX SpotFinalRegister_Reportnumber ON SpotFinalRegister (Reportnumber);

-- Rows a working installation relies on.
INSERT INTO TitelMaster (CompId, Companyname, Licence, LodGraphic) VALUES (1, 'Your Firm Name', '', 0);
INSERT INTO Settings (isautosave, isautocorrect, isautotype, Iwnumber, Iwuppercase, Iwmixedcase, Suggetion) VALUES (0, 1, 0, 1, 1, 0, 1);
INSERT INTO PolicyHeading (PolicyCode, PolicyType, Shiftto, SaveRs, RepNoText, ReportHed, ReportFormat1, ReportFormat2, BillFormat, BillHeading) VALUES (1, 'Motor Final Survey Report', 'MOT', 'Final', 'MF-', '{\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}\pard\qc\b\f0\fs28 MOTOR (FINAL) SURVEY REPORT\b0\par}', '0', '0', '0', 'Survey Fee Bill');
INSERT INTO PolicyHeading (PolicyCode, PolicyType, Shiftto, SaveRs, RepNoText, ReportHed, ReportFormat1, ReportFormat2, BillFormat, BillHeading) VALUES (2, 'Motor Spot Survey Report', 'SPO', 'Spot', 'MS-', '{\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}\pard\qc\b\f0\fs28 MOTOR (SPOT) SURVEY REPORT\b0\par}', '0', '0', '0', 'Survey Fee Bill');
INSERT INTO PolicyHeading (PolicyCode, PolicyType, Shiftto, SaveRs, RepNoText, ReportHed, ReportFormat1, ReportFormat2, BillFormat, BillHeading) VALUES (3, 'Motor Re-inspection Report', 'RIN', 'Reinspection', 'RI-', '{\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}\pard\qc\b\f0\fs28 RE-INSPECTION REPORT\b0\par}', '0', '0', '0', 'Survey Fee Bill');
INSERT INTO PolicyHeading (PolicyCode, PolicyType, Shiftto, SaveRs, RepNoText, ReportHed, ReportFormat1, ReportFormat2, BillFormat, BillHeading) VALUES (4, 'Theft Opinion Report', 'OPI', 'Opinion', 'TO-', '{\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}\pard\qc\b\f0\fs28 THEFT OPINION REPORT\b0\par}', '0', '0', '0', 'Survey Fee Bill');
INSERT INTO PolicyHeading (PolicyCode, PolicyType, Shiftto, SaveRs, RepNoText, ReportHed, ReportFormat1, ReportFormat2, BillFormat, BillHeading) VALUES (5, 'Investigation Report', 'INV', 'Invistigation', 'IN-', '{\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}\pard\qc\b\f0\fs28 INVESTIGATION REPORT\b0\par}', '0', '0', '0', 'Survey Fee Bill');
INSERT INTO PolicyHeading (PolicyCode, PolicyType, Shiftto, SaveRs, RepNoText, ReportHed, ReportFormat1, ReportFormat2, BillFormat, BillHeading) VALUES (6, 'Miscellaneous Survey Report', 'MIS', 'Misclenious', 'MI-', '{\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}\pard\qc\b\f0\fs28 MISCELLANEOUS SURVEY REPORT\b0\par}', '0', '0', '0', 'Survey Fee Bill');
INSERT INTO PolicyHeading (PolicyCode, PolicyType, Shiftto, SaveRs, RepNoText, ReportHed, ReportFormat1, ReportFormat2, BillFormat, BillHeading) VALUES (7, 'Engineering Survey Report', 'ENG', 'Engineering', 'EN-', '{\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}\pard\qc\b\f0\fs28 ENGINEERING SURVEY REPORT\b0\par}', '0', '0', '0', 'Survey Fee Bill');
INSERT INTO PolicyHeading (PolicyCode, PolicyType, Shiftto, SaveRs, RepNoText, ReportHed, ReportFormat1, ReportFormat2, BillFormat, BillHeading) VALUES (8, 'Fire Survey Report', 'FIR', 'Fire', 'FI-', '{\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}\pard\qc\b\f0\fs28 FIRE SURVEY REPORT\b0\par}', '0', '0', '0', 'Survey Fee Bill');
INSERT INTO Fontsettings (Fontnm, ChBold, ChItalic, ChUnderline, PolicyCode, Fontsize) VALUES ('Arial', 0, 0, 0, 1, 10);
INSERT INTO Fontsettings (Fontnm, ChBold, ChItalic, ChUnderline, PolicyCode, Fontsize) VALUES ('Arial', 0, 0, 0, 2, 10);
INSERT INTO Fontsettings (Fontnm, ChBold, ChItalic, ChUnderline, PolicyCode, Fontsize) VALUES ('Arial', 0, 0, 0, 3, 10);
INSERT INTO Fontsettings (Fontnm, ChBold, ChItalic, ChUnderline, PolicyCode, Fontsize) VALUES ('Arial', 0, 0, 0, 4, 10);
INSERT INTO Fontsettings (Fontnm, ChBold, ChItalic, ChUnderline, PolicyCode, Fontsize) VALUES ('Arial', 0, 0, 0, 5, 10);
INSERT INTO Fontsettings (Fontnm, ChBold, ChItalic, ChUnderline, PolicyCode, Fontsize) VALUES ('Arial', 0, 0, 0, 6, 10);
INSERT INTO Fontsettings (Fontnm, ChBold, ChItalic, ChUnderline, PolicyCode, Fontsize) VALUES ('Arial', 0, 0, 0, 7, 10);
INSERT INTO Fontsettings (Fontnm, ChBold, ChItalic, ChUnderline, PolicyCode, Fontsize) VALUES ('Arial', 0, 0, 0, 8, 10);
