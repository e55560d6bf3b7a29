-- Version 13: the Open Report lists read their keys, sorts and searched texts from indexes
-- instead of the report rows, which carry the long remarks. One index per sort, each holding
-- the list's filters, the searched text and the columns its joins need.
CREATE INDEX PolicyMaster_ListByNumber ON PolicyMaster (PolicyCode, Transactionno, Reporttext, Issubmit, Branchautocode, Companycode);
CREATE INDEX PolicyMaster_ListByInsured ON PolicyMaster (PolicyCode, INSURED, Transactionno, Issubmit, Branchautocode, Companycode);
CREATE INDEX PolicyMaster_ListByPolicyNo ON PolicyMaster (PolicyCode, PolicyNo, Transactionno, Issubmit, Branchautocode, Companycode);
CREATE INDEX PolicyMaster_ListByDate ON PolicyMaster (PolicyCode, ReportDate, Transactionno, Issubmit, Branchautocode, Companycode);
CREATE INDEX PolicyMaster_ListByInsurer ON PolicyMaster (PolicyCode, inscompanys, Transactionno, Claimno, Issubmit, Branchautocode, Companycode);
CREATE INDEX PolicyMaster_ListByKind ON PolicyMaster (Shiftto, Transactionno, Reporttext, Issubmit, Branchautocode, Companycode);
CREATE INDEX SpotFinalRegister_RegistereNo ON SpotFinalRegister (RegistereNo);
CREATE INDEX SpotFinalRegister_List ON SpotFinalRegister (Transactionno, RegistereNo);
