-- The ICD-10 readiness dates by payer: global, by payer organisation (identifier prefix) and by
-- insurance. It lives in the DBMS's default schema.
CREATE TABLE InsuranceReadiness (
  InsuranceLevelTypeID VARCHAR(2),
  LevelCode VARCHAR(20),
  ICD10ReadinessDate DATE
);
INSERT INTO InsuranceReadiness VALUES ('1', 'SYSTEM', '2015-10-01');
INSERT INTO InsuranceReadiness VALUES ('2', 'SKNY0', '2016-01-01');
INSERT INTO InsuranceReadiness VALUES ('3', 'INS009', '2016-07-01');
