-- Version 23: the wreck a total loss leaves with the insured is a value of its own, apart from
-- the salvage of replaced parts. The net-of-salvage basis takes it under the link "WreckValue";
-- the repair and cash-loss bases keep "LessSalvage". Only a line still as shipped is changed:
-- one the office has edited keeps its caption and link.
UPDATE LossAssessMaster
   SET leftdesc = 'Less Wreck Value (retained by the insured)', fieldnm = 'WreckValue'
 WHERE LossId = 3 AND srno = 2 AND groupid = 3
   AND leftdesc = 'Less Salvage Value (retained by the insured)' AND symbol = '-'
   AND percentage = 0 AND isper = 0 AND fieldnm = 'LessSalvage' AND groupnm = 'Net of Salvage Basis';
