-- The host tables the formatter reads, with sample rows: practices and their companies (stored
-- name and address), alternate NPIs by practice, provider, billing form and insurance, and the
-- NPI-legacy stop dates. Plain SQL that SQLite and PostgreSQL both take.
CREATE TABLE COMPANY (
  Company_ID_Number INTEGER PRIMARY KEY,
  Name VARCHAR(60),
  Address_Line_1 VARCHAR(55),
  Address_Line_2 VARCHAR(55),
  City VARCHAR(30),
  State VARCHAR(2),
  Zip_Code VARCHAR(15)
);
CREATE TABLE PRACTICE (
  IH_Code VARCHAR(20) PRIMARY KEY,
  Company_ID_Number INTEGER,
  Description VARCHAR(60)
);
CREATE TABLE Ferro_MultiNPI (
  Practice_IH_Code VARCHAR(20),
  Provider_IH_Code VARCHAR(20),
  Billing_Form VARCHAR(20),
  Insurance_IH_Code VARCHAR(20),
  Alternate_NPI VARCHAR(10)
);
CREATE TABLE Ferro_NpiLegacy (
  NPILEG_Type VARCHAR(2),
  NPILEG_Value VARCHAR(20),
  NPILEG_Date DATE
);

INSERT INTO COMPANY VALUES (1, 'Lakeside Medical Center Inc', '1200 Shore Drive', 'Suite 300', 'Madison', 'WI', '537031234');
INSERT INTO COMPANY VALUES (2, 'Prairie View Hospital', '88 County Road K', NULL, 'Sun Prairie', 'WI', '53590');
INSERT INTO PRACTICE VALUES ('P0001', 1, 'Lakeside outpatient clinic');
INSERT INTO PRACTICE VALUES ('P0002', 2, 'Prairie View emergency department');

INSERT INTO Ferro_MultiNPI VALUES ('P0001', 'PR0001', '', '', '1467558916');
INSERT INTO Ferro_MultiNPI VALUES ('P0001', 'PR0001', 'NEIC_I5', '', '1588667034');
INSERT INTO Ferro_MultiNPI VALUES ('P0001', 'PR0001', 'NEIC_I5', 'INS001', '1306849450');
INSERT INTO Ferro_MultiNPI VALUES ('P0002', 'PR0107', '', '', '1891741104');

INSERT INTO Ferro_NpiLegacy VALUES ('00', '', '2008-05-23');
INSERT INTO Ferro_NpiLegacy VALUES ('01', 'NEIC_I5', '2008-05-23');
INSERT INTO Ferro_NpiLegacy VALUES ('02', 'SKNY0', '2009-01-01');
-- A New York Medicaid plan that still takes payer-assigned legacy identifiers beside the NPI.
INSERT INTO Ferro_NpiLegacy VALUES ('03', 'INS900', '2099-12-31');
