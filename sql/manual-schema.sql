/* Manual database of the workstation: the pages of the operating manual,
   numbered within each subject. Run with isql against an existing dialect 3
   database whose default character set is WIN1252
   (scripts/create-database does both). */

CREATE TABLE TUTORIAL (
    ASSUNTO  VARCHAR(60) NOT NULL,
    PAGINA   INTEGER NOT NULL,
    TEXTO    VARCHAR(1000),
    CONSTRAINT PK_TUTORIAL PRIMARY KEY (ASSUNTO, PAGINA)
);

COMMIT;
