-- Version 5: the definition rows of the motor report's first page (SpotFinalMaster).
--
-- Pages: SF1 is shown by final and spot reports, FP2 by final reports only, SP2 by spot
-- reports only. A report lists its two pages together, sorted by CatogaryId and then Srno,
-- so the rows of one category take the same CatogaryId and caption on every page, and the
-- page-only rows slot into the Srno gaps of the shared ones.
--
-- IDno is the row's stable key (the settings window and exported reports find rows by it):
-- 1-99 page SF1, 101-199 page FP2, 201-299 page SP2.
--
-- Fixed neighbours the grid relies on: Branchautocode right after Companycode, Modlno right
-- after Makeno, Periodtodate right after PeriodFromdate, each pair in one category.
--
-- Recordsets: Pol PolicyMaster, SFR SpotFinalRegister, FIR FinalSheet2 (FP2 only), SPR
-- SpotSheet2 (SP2 only). maxlen is the field's text size, 0 for other fields. SaveData is
-- off only for rows whose field no table holds: the make (kept through the model) and the
-- totals the assessment computes for display. The assessment's totals are read-only.

INSERT INTO SpotFinalMaster
    (IDno, PgNo, CatogaryId, Srno, Catogary, LeftColum, FieldNameS, RowType, Recordsets, maxlen, SaveData, Bold,
     Iscanceledit, KeyFieldName)
VALUES
    -- Policy
    (1, 'SF1', 10, 10, 'Policy Particulars', 'Policy No.', 'PolicyNo', 'Texts', 'Pol', 50, 1, 1, 0, NULL),
    (2, 'SF1', 10, 20, 'Policy Particulars', 'Type of Policy / Cover', 'Policycover', 'Lists', 'Pol', 16, 1, 0, 0, 'Combolist'),
    (3, 'SF1', 10, 30, 'Policy Particulars', 'Period of Insurance From', 'PeriodFromdate', 'Dtp', 'Pol', 0, 1, 0, 0, NULL),
    (4, 'SF1', 10, 40, 'Policy Particulars', 'Period of Insurance To', 'Periodtodate', 'Dtp', 'Pol', 0, 1, 0, 0, NULL),
    (5, 'SF1', 10, 50, 'Policy Particulars', 'Policy Issuing Office', 'PolicyIssuAuth', 'List', 'Pol', 70, 1, 0, 0, 'Combolist'),
    (6, 'SF1', 10, 60, 'Policy Particulars', 'Sum Insured (I.D.V.)', 'SumInsured', 'Int', 'Pol', 0, 1, 0, 0, NULL),
    (101, 'FP2', 10, 70, 'Policy Particulars', 'I.D.V. of Non-Electrical Accessories', 'ConstNonEleIDV', 'Int', 'SFR', 0, 1, 0, 0, NULL),
    (102, 'FP2', 10, 80, 'Policy Particulars', 'I.D.V. of Electrical Accessories', 'CostofEleIdv', 'Int', 'SFR', 0, 1, 0, 0, NULL),
    (103, 'FP2', 10, 90, 'Policy Particulars', 'Cost of CNG / LPG Kit', 'CostOfCnglpg', 'Int', 'SFR', 0, 1, 0, 0, NULL),
    (7, 'SF1', 10, 100, 'Policy Particulars', 'Imposed Excess', 'ImposedExcess', 'Int', 'SFR', 0, 1, 0, 0, NULL),
    (8, 'SF1', 10, 110, 'Policy Particulars', 'Claim No.', 'Claimno', 'Texts', 'Pol', 50, 1, 0, 0, NULL),

    -- Insurer and office
    (11, 'SF1', 20, 10, 'Insurer and Office', 'Name of Insurer', 'Companycode', 'Combo', 'Pol', 0, 1, 1, 0, 'Companycode'),
    (12, 'SF1', 20, 20, 'Insurer and Office', 'Insurer''s Office', 'Branchautocode', 'Combo', 'Pol', 0, 1, 0, 0, 'Branchautocode'),

    -- Insured
    (16, 'SF1', 30, 10, 'Insured Particulars', 'Name of Insured', 'INSURED', 'Texts', 'Pol', 150, 1, 1, 0, NULL),
    (17, 'SF1', 30, 20, 'Insured Particulars', 'Address of Insured', 'INSUREDADDRESS', 'Texts', 'Pol', 150, 1, 0, 0, NULL),
    (18, 'SF1', 30, 30, 'Insured Particulars', 'H.P.A. / Hypothecation With', 'Hpawith', 'Texts', 'Pol', 80, 1, 0, 0, NULL),
    (19, 'SF1', 30, 40, 'Insured Particulars', 'Address of Financier', 'Hpaddress', 'Texts', 'Pol', 80, 1, 0, 0, NULL),

    -- Vehicle
    (21, 'SF1', 40, 10, 'Vehicle Particulars', 'Make', 'Makeno', 'Combo', 'SFR', 0, 0, 0, 0, 'Makeno'),
    (22, 'SF1', 40, 20, 'Vehicle Particulars', 'Model', 'Modlno', 'Combo', 'SFR', 0, 1, 0, 0, 'Modlno'),
    (23, 'SF1', 40, 30, 'Vehicle Particulars', 'Year of Manufacture', 'MakeModalyear', 'Texts', 'SFR', 10, 1, 0, 0, NULL),
    (24, 'SF1', 40, 40, 'Vehicle Particulars', 'Chassis No.', 'chassisno', 'Texts', 'SFR', 70, 1, 0, 0, NULL),
    (25, 'SF1', 40, 50, 'Vehicle Particulars', 'Engine No.', 'enginno', 'Texts', 'SFR', 70, 1, 0, 0, NULL),
    (26, 'SF1', 40, 60, 'Vehicle Particulars', 'Type of Body', 'typeofbody', 'Lists', 'SFR', 70, 1, 0, 0, 'Combolist'),
    (27, 'SF1', 40, 70, 'Vehicle Particulars', 'Class of Vehicle', 'classofVehicle', 'Lists', 'SFR', 70, 1, 0, 0, 'Combolist'),
    (28, 'SF1', 40, 80, 'Vehicle Particulars', 'Colour of Vehicle', 'Colourofvehicle', 'Lists', 'SFR', 50, 1, 0, 0, 'Combolist'),
    (29, 'SF1', 40, 90, 'Vehicle Particulars', 'Fuel Used', 'Fuel', 'Lists', 'SFR', 40, 1, 0, 0, 'Combolist'),
    (30, 'SF1', 40, 100, 'Vehicle Particulars', 'Cubic Capacity / H.P.', 'CubicCapacityHp', 'Texts', 'SFR', 50, 1, 0, 0, NULL),
    (31, 'SF1', 40, 110, 'Vehicle Particulars', 'Registered Laden Weight', 'regladewgh', 'Texts', 'SFR', 70, 1, 0, 0, NULL),
    (32, 'SF1', 40, 120, 'Vehicle Particulars', 'Unladen Weight', 'unloadwegh', 'Texts', 'SFR', 70, 1, 0, 0, NULL),
    (33, 'SF1', 40, 130, 'Vehicle Particulars', 'Odometer Reading', 'ODOMITER', 'Texts', 'SFR', 50, 1, 0, 0, NULL),
    (34, 'SF1', 40, 140, 'Vehicle Particulars', 'Pre-Accident Condition', 'PerAccidentCondition', 'Lists', 'SFR', 70, 1, 0, 0, 'Combolist'),

    -- Registration
    (36, 'SF1', 50, 10, 'Registration Particulars', 'Registration No.', 'RegistereNo', 'Texts', 'SFR', 70, 1, 1, 0, NULL),
    (37, 'SF1', 50, 20, 'Registration Particulars', 'Date of Registration', 'dateofregistration', 'Dtp', 'SFR', 0, 1, 0, 0, NULL),
    (38, 'SF1', 50, 30, 'Registration Particulars', 'Registration Valid Upto', 'RegistrationValidiupto', 'Dtp', 'SFR', 0, 1, 0, 0, NULL),
    (39, 'SF1', 50, 40, 'Registration Particulars', 'Registered Owner', 'RegisterOwner', 'Texts', 'SFR', 150, 1, 0, 0, NULL),
    (40, 'SF1', 50, 50, 'Registration Particulars', 'Registration Certificate Verified', 'RegistrationCertificate', 'Texts', 'SFR', 70, 1, 0, 0, NULL),
    (41, 'SF1', 50, 60, 'Registration Particulars', 'Road Tax Receipt No.', 'taxbokrecp', 'Texts', 'SFR', 70, 1, 0, 0, NULL),
    (42, 'SF1', 50, 70, 'Registration Particulars', 'Road Tax Paid Upto', 'taxbokperiod', 'Texts', 'SFR', 70, 1, 0, 0, NULL),
    (43, 'SF1', 50, 80, 'Registration Particulars', 'Road Tax Verification', 'RoadTaxVerificat', 'Texts', 'SFR', 70, 1, 0, 0, NULL),

    -- Permits and fitness
    (46, 'SF1', 60, 10, 'Permit and Fitness', 'Permit No.', 'permitno', 'Texts', 'SFR', 70, 1, 0, 0, NULL),
    (47, 'SF1', 60, 20, 'Permit and Fitness', 'Permit Valid Upto', 'pvalidupto', 'Texts', 'SFR', 70, 1, 0, 0, NULL),
    (48, 'SF1', 60, 30, 'Permit and Fitness', 'Type of Permit', 'typeofperm', 'Lists', 'SFR', 70, 1, 0, 0, 'Combolist'),
    (49, 'SF1', 60, 40, 'Permit and Fitness', 'Route / Area of Operation', 'routareope', 'Texts', 'SFR', 70, 1, 0, 0, NULL),
    (50, 'SF1', 60, 50, 'Permit and Fitness', 'Fitness Certificate No.', 'FitnessCertNo', 'Texts', 'SFR', 70, 1, 0, 0, NULL),
    (51, 'SF1', 60, 60, 'Permit and Fitness', 'Fitness Valid Upto', 'fvalidupto', 'Texts', 'SFR', 70, 1, 0, 0, NULL),
    (201, 'SP2', 60, 70, 'Permit and Fitness', 'Permit Verification', 'PermitVerify', 'Texts', 'SPR', 70, 1, 0, 0, NULL),
    (202, 'SP2', 60, 80, 'Permit and Fitness', 'Fitness Certificate Verification', 'fitnessCertificate', 'Texts', 'SPR', 50, 1, 0, 0, NULL),
    (203, 'SP2', 60, 90, 'Permit and Fitness', 'Load Carrying Capacity', 'LoadCarryingCapacity', 'Texts', 'SPR', 70, 1, 0, 0, NULL),
    (204, 'SP2', 60, 100, 'Permit and Fitness', 'Load at the Time of Accident', 'LoadCarryingAttimeofaccident', 'Texts', 'SPR', 70, 1, 0, 0, NULL),
    (205, 'SP2', 60, 110, 'Permit and Fitness', 'Trip Sheet No.', 'TripSheetNumber', 'Texts', 'SPR', 70, 1, 0, 0, NULL),
    (206, 'SP2', 60, 120, 'Permit and Fitness', 'Trip Sheet Remark', 'Tripsheetrem', 'Memo', 'SPR', 0, 1, 0, 0, NULL),
    (104, 'FP2', 60, 120, 'Permit and Fitness', 'Trip Sheet Remark', 'Tripsheetrem', 'Memo', 'SFR', 0, 1, 0, 0, NULL),

    -- Driver and licence
    (56, 'SF1', 70, 10, 'Driver and Licence', 'Name of Driver', 'drivername', 'Texts', 'SFR', 80, 1, 1, 0, NULL),
    (57, 'SF1', 70, 20, 'Driver and Licence', 'Address of Driver', 'draddress', 'Texts', 'SFR', 80, 1, 0, 0, NULL),
    (58, 'SF1', 70, 30, 'Driver and Licence', 'Date of Birth of Driver', 'Dateofbirth', 'Dtp', 'SFR', 0, 1, 0, 0, NULL),
    (59, 'SF1', 70, 40, 'Driver and Licence', 'Driving Licence No.', 'mdlno', 'Texts', 'SFR', 120, 1, 0, 0, NULL),
    (60, 'SF1', 70, 50, 'Driver and Licence', 'Licence Date of Issue', 'Dateofissue2', 'Dtp', 'SFR', 0, 1, 0, 0, NULL),
    (61, 'SF1', 70, 60, 'Driver and Licence', 'Licence Valid Upto', 'Dateofissuvalidupto', 'Texts', 'SFR', 50, 1, 0, 0, NULL),
    (62, 'SF1', 70, 70, 'Driver and Licence', 'Licence Issuing Authority', 'issuiautho', 'Lists', 'SFR', 70, 1, 0, 0, 'Combolist'),
    (63, 'SF1', 70, 80, 'Driver and Licence', 'Type of Licence', 'typeoflice', 'Lists', 'SFR', 70, 1, 0, 0, 'Combolist'),
    (64, 'SF1', 70, 90, 'Driver and Licence', 'Nature of Licence', 'Natureoflicence', 'Lists', 'SFR', 50, 1, 0, 0, 'Combolist'),
    (65, 'SF1', 70, 100, 'Driver and Licence', 'Authorised to Drive', 'Authorisedto', 'Texts', 'SFR', 70, 1, 0, 0, NULL),
    (66, 'SF1', 70, 110, 'Driver and Licence', 'Badge No.', 'badgeno', 'Texts', 'SFR', 70, 1, 0, 0, NULL),
    (67, 'SF1', 70, 120, 'Driver and Licence', 'Endorsements', 'Endorsements', 'Texts', 'SFR', 70, 1, 0, 0, NULL),
    (68, 'SF1', 70, 130, 'Driver and Licence', 'Driving Licence Verification', 'DrivingLiceionnse', 'Texts', 'SFR', 70, 1, 0, 0, NULL),

    -- Accident
    (71, 'SF1', 80, 10, 'Accident Particulars', 'Accident / Theft', 'AccidentTheft', 'Lists', 'Pol', 15, 1, 0, 0, 'Combolist'),
    (72, 'SF1', 80, 20, 'Accident Particulars', 'Date & Time of Accident', 'Dateandtimeofaccident', 'Dtp', 'Pol', 0, 1, 1, 0, NULL),
    (73, 'SF1', 80, 30, 'Accident Particulars', 'Time of Accident', 'Dateandtimedescrip', 'Texts', 'Pol', 70, 1, 0, 0, NULL),
    (74, 'SF1', 80, 40, 'Accident Particulars', 'Place of Accident', 'PlaceofAccident', 'Texts', 'SFR', 80, 1, 0, 0, NULL),
    (75, 'SF1', 80, 50, 'Accident Particulars', 'Cause & Nature of Accident', 'Causeandnarure', 'Memo', 'SFR', 0, 1, 0, 0, NULL),
    (211, 'SP2', 80, 60, 'Accident Particulars', 'Details of Accident', 'detollchal', 'Memo', 'SPR', 0, 1, 0, 0, NULL),
    (212, 'SP2', 80, 70, 'Accident Particulars', 'Point of Impact', 'PointOfImpact', 'Texts', 'SPR', 70, 1, 0, 0, NULL),

    -- Police and third party
    (81, 'SF1', 90, 10, 'Police and Third Party', 'Accident Reported to Police', 'AccidentRepoPolic', 'Texts', 'SFR', 70, 1, 0, 0, NULL),
    (82, 'SF1', 90, 20, 'Police and Third Party', 'F.I.R. No.', 'rtpf', 'Texts', 'SFR', 150, 1, 0, 0, NULL),
    (221, 'SP2', 90, 30, 'Police and Third Party', 'Name of Police Station', 'Nameofpolicestation', 'Texts', 'SPR', 80, 1, 0, 0, NULL),
    (222, 'SP2', 90, 40, 'Police and Third Party', 'Station Diary No.', 'stationdiaryno', 'Texts', 'SPR', 40, 1, 0, 0, NULL),
    (223, 'SP2', 90, 50, 'Police and Third Party', 'Panchanama', 'PanchanamaText', 'Texts', 'SPR', 50, 1, 0, 0, NULL),
    (224, 'SP2', 90, 60, 'Police and Third Party', 'Action Taken by Police', 'Actionteckanpolic', 'Texts', 'SPR', 50, 1, 0, 0, NULL),
    (83, 'SF1', 90, 70, 'Police and Third Party', 'Details of Third Party Loss / Injury', 'DetailsOfThirdParty', 'Memo', 'SFR', 0, 1, 0, 0, NULL),

    -- Survey
    (86, 'SF1', 100, 10, 'Survey Particulars', 'Date of Allotment of Survey', 'dateofAlltmentofSurvey1', 'Dtp', 'Pol', 0, 1, 0, 0, NULL),
    (87, 'SF1', 100, 20, 'Survey Particulars', 'Date & Time of Survey', 'Dateandtimeofsurvey1', 'Dtp', 'Pol', 0, 1, 0, 0, NULL),
    (88, 'SF1', 100, 30, 'Survey Particulars', 'Time of Survey', 'Dateandtimeofsurvey', 'Texts', 'Pol', 70, 1, 0, 0, NULL),
    (89, 'SF1', 100, 40, 'Survey Particulars', 'Place of Survey', 'Placeofsurvy', 'Lists', 'Pol', 120, 1, 1, 0, NULL),
    (90, 'SF1', 100, 50, 'Survey Particulars', 'Person Present During Survey', 'PersonPresentDurngSurv', 'Texts', 'Pol', 150, 1, 0, 0, NULL),
    (91, 'SF1', 100, 60, 'Survey Particulars', 'Surveyed By', 'SurveyedBy', 'List', 'Pol', 150, 1, 0, 0, NULL),
    (92, 'SF1', 100, 70, 'Survey Particulars', 'No. of Visits', 'Noofvisit', 'Texts', 'Pol', 3, 1, 0, 0, NULL),
    (231, 'SP2', 100, 80, 'Survey Particulars', 'Vehicle will be Shifted to', 'Vechiclewillbeshiftedto', 'Texts', 'SPR', 70, 1, 0, 0, NULL),
    (232, 'SP2', 100, 90, 'Survey Particulars', 'Insured / Representative Met at Spot', 'Insuredname', 'Texts', 'SPR', 70, 1, 0, 0, NULL),
    (233, 'SP2', 100, 100, 'Survey Particulars', 'Address of Person Met', 'Address', 'Texts', 'SPR', 70, 1, 0, 0, NULL),
    (234, 'SP2', 100, 110, 'Survey Particulars', 'Relation with Insured', 'relation', 'Texts', 'SPR', 70, 1, 0, 0, NULL),
    (235, 'SP2', 100, 120, 'Survey Particulars', 'Action Taken', 'actiontak', 'Memo', 'SPR', 0, 1, 0, 0, NULL),
    (236, 'SP2', 100, 130, 'Survey Particulars', 'Any Other Comment', 'anyotherco', 'Memo', 'SPR', 0, 1, 0, 0, NULL),

    -- Assessment totals, put in by the totals of the assessment
    (111, 'FP2', 110, 10, 'Assessment Summary', 'Estimated Cost of Parts', 'EstimatedSpai', 'Int', 'FIR', 0, 1, 0, 1, NULL),
    (112, 'FP2', 110, 20, 'Assessment Summary', 'Estimated Labour Charges', 'EstimatedLab', 'Int', 'FIR', 0, 1, 0, 1, NULL),
    (113, 'FP2', 110, 30, 'Assessment Summary', 'Total Estimate', 'EstimateNet', 'Int', 'FIR', 0, 0, 1, 1, NULL),
    (114, 'FP2', 110, 40, 'Assessment Summary', 'Assessed Cost of Parts', 'AssessedSpai', 'Int', 'FIR', 0, 1, 0, 1, NULL),
    (115, 'FP2', 110, 50, 'Assessment Summary', 'Assessed Labour Charges', 'AssessedLab', 'Int', 'FIR', 0, 1, 0, 1, NULL),
    (116, 'FP2', 110, 60, 'Assessment Summary', 'Assessed Labour on Parts', 'AssessedLabfromsp', 'Int', 'FIR', 0, 1, 0, 1, NULL),
    (117, 'FP2', 110, 70, 'Assessment Summary', 'Metal Parts (Age Depreciation)', 'Xdeptot', 'Int', 'FIR', 0, 1, 0, 1, NULL),
    (118, 'FP2', 110, 80, 'Assessment Summary', 'Parts at 50% Depreciation', 'Dep50tot', 'Int', 'FIR', 0, 1, 0, 1, NULL),
    (119, 'FP2', 110, 90, 'Assessment Summary', 'Parts at 30% Depreciation', 'Dep30Tot', 'Int', 'FIR', 0, 1, 0, 1, NULL),
    (120, 'FP2', 110, 100, 'Assessment Summary', 'Total Assessed Loss', 'astot', 'Int', 'FIR', 0, 0, 1, 1, NULL),
    (121, 'FP2', 110, 110, 'Assessment Summary', 'Net Liability', 'netto', 'Int', 'FIR', 0, 0, 1, 1, NULL);

-- Keyed lists. The key column of a Combo row's list carries the row's own field name; the
-- office and model lists take the chosen insurer's or make's key for their "?".
UPDATE SpotFinalMaster SET ListFieldname = 'CompanyName',
    SqlQuery = 'SELECT CompanyName, Companycode FROM Companymaster ORDER BY CompanyName COLLATE NOCASE'
    WHERE IDno = 11;
UPDATE SpotFinalMaster SET ListFieldname = 'Address',
    SqlQuery = 'SELECT Branchautocode, IFNULL(BranchCode, '''') || ''  '' || IFNULL(BRDIV, '''') || '' '' || '
               || 'IFNULL(BranchAddress1, '''') || '' '' || IFNULL(City, '''') AS Address FROM Companysub '
               || 'WHERE CompanyCode = ? ORDER BY BranchCode COLLATE NOCASE'
    WHERE IDno = 12;
UPDATE SpotFinalMaster SET ListFieldname = 'Make',
    SqlQuery = 'SELECT Make, Makeno FROM Make ORDER BY Make COLLATE NOCASE'
    WHERE IDno = 21;
UPDATE SpotFinalMaster SET ListFieldname = 'Model',
    SqlQuery = 'SELECT Model, Modlno FROM Model WHERE Makeno = ? ORDER BY Model COLLATE NOCASE'
    WHERE IDno = 22;

-- Lists of names without a key: the places of survey (F2 opens their master) and the
-- surveyors.
UPDATE SpotFinalMaster SET ListFieldname = 'Placeofsurvey',
    SqlQuery = 'SELECT Placeofsurvey FROM Placeofsurvey ORDER BY Placeofsurvey COLLATE NOCASE'
    WHERE IDno = 89;
UPDATE SpotFinalMaster SET ListFieldname = 'Surname',
    SqlQuery = 'SELECT Surname FROM Surveyors ORDER BY Surname COLLATE NOCASE'
    WHERE IDno = 91;

-- The user's own lists: the ComboList entries filed under the row's field name, which is
-- the list name the List Master stores new entries under.
UPDATE SpotFinalMaster SET ListFieldname = 'Combolist',
    SqlQuery = 'SELECT Combolist FROM ComboList WHERE FieldName = ''' || FieldNameS
               || ''' COLLATE NOCASE ORDER BY Combolist COLLATE NOCASE'
    WHERE KeyFieldName = 'Combolist';
