/* Main database of the suite: the tables the floral registry reads and
   writes. Run with isql against an existing dialect 3 database whose default
   character set is WIN1252 (scripts/create-database does both).

   Text columns are VARCHAR, so values keep exactly the characters written,
   trailing blanks included. The one-letter S/N flags are CHAR(1): a fixed
   column of width 1 never pads a value that is not empty. */

/* The component registry of the whole suite; the floral components are the
   rows of group 'FLO'. Most columns belong to the suite's other modules and
   are only carried by the registry. */
CREATE TABLE COMPONEN (
    CODIGO             VARCHAR(20) NOT NULL,
    COMPONENTE         VARCHAR(70),
    GRUPO              VARCHAR(5),
    FAMILIA            VARCHAR(30),
    UNID               VARCHAR(4),
    CONTROLADA         VARCHAR(3),
    CUSTOUNITUS        NUMERIC(15,8),
    CUSTOUNITR         NUMERIC(15,8),
    MULTIPLICADOR      NUMERIC(18,8),
    DIVISORUNID        NUMERIC(18,8),
    PRECOUS            NUMERIC(18,8),
    PRECOR             NUMERIC(18,8),
    QDEESTOQUE         DOUBLE PRECISION,
    ESTOQUECRITICO     DOUBLE PRECISION,
    ESTOQUEMAXIMO      DOUBLE PRECISION,
    TRIBUTACAO         VARCHAR(3),
    ICMS               NUMERIC(18,8),
    FABRICANTE         VARCHAR(40),
    FORNECEDOR         VARCHAR(40),
    LOTE               VARCHAR(30),
    FATORCORRECAO      NUMERIC(18,8),
    DENSIDADE          NUMERIC(18,8),
    USAEXCIPIENTE      CHAR(1),
    DOSAGEMMIN         NUMERIC(18,8),
    DOSAGEMMAX         NUMERIC(18,8),
    DOSEMINPERC        NUMERIC(18,8),
    DOSEMAXPERC        NUMERIC(18,8),
    FICHATECNICA       BLOB SUB_TYPE 1 SEGMENT SIZE 80,
    EXCIPIENTE         VARCHAR(40),
    VALIDADE           TIMESTAMP,
    DCB                VARCHAR(15),
    LISTA              VARCHAR(2),
    USOCONTINUO        CHAR(1),
    VALIDADEPRODMANIP  NUMERIC(18,8),
    FATORDILUICAO      NUMERIC(18,8),
    CORCAPSULA         VARCHAR(25),
    COMISSAO           NUMERIC(18,8),
    MEQ                NUMERIC(18,8),
    GRUPOF             CHAR(1),
    TEMPOMANIP         INTEGER,
    BC                 NUMERIC(18,8),
    UNID_VENDA         VARCHAR(4),
    CUSTOFIXO          NUMERIC(18,8),
    USAR_FORMPRECO     CHAR(1),
    GRUPOS             VARCHAR(12),
    TIPORECEITA        VARCHAR(5),
    REGMSMEDICAM       VARCHAR(15),
    EXCIPIENTE2        VARCHAR(40),
    EXCIPIENTE3        VARCHAR(40),
    EXCIPIENTE4        VARCHAR(40),
    EXCIPIENTE5        VARCHAR(40),
    CLASSE             VARCHAR(20),
    DESCONTO           NUMERIC(18,8),
    CONDARMAZENA       VARCHAR(240),
    ALIQIPI            NUMERIC(18,8),
    ALIQISS            NUMERIC(18,8),
    BASEICMS           NUMERIC(18,8),
    SUBSTRIB           CHAR(1),
    LUCROST            NUMERIC(18,8),
    ICMSECF            NUMERIC(18,8),
    CST                NUMERIC(18,8),
    NOMECIENTIFICO     VARCHAR(40),
    GRUPOPRECO         VARCHAR(60),
    CONSTRAINT PK_COMPONEN PRIMARY KEY (CODIGO)
);

/* The registry lists one group ordered by name and searches names by their
   beginning (LIKE 'text%'). */
CREATE INDEX IDX_COMPONEN_COMPONENTE ON COMPONEN (COMPONENTE);
CREATE INDEX IDX_COMPONEN_GRUPO ON COMPONEN (GRUPO);

/* The registry's rows in their order: the engine walks the floral entries
   alone instead of every name of the table. */
CREATE INDEX IDX_COMPONEN_GRUPO_COMPONENTE ON COMPONEN (GRUPO, COMPONENTE);

/* The next code: the largest code made only of digits, as a number. The
   registry's query repeats this expression, so the engine reads its first
   entry instead of every row. */
CREATE DESCENDING INDEX IDX_COMPONEN_CODIGO_NUMERO ON COMPONEN
    COMPUTED BY (iif(CODIGO similar to '[0-9]{1,18}', cast(CODIGO as bigint), null));

/* Synonyms: a synonym text names one component across the whole table. */
CREATE TABLE SINONIMO (
    APELIDO  VARCHAR(40) NOT NULL,
    CODIGO   VARCHAR(13),
    GRUPO    VARCHAR(5),
    CONSTRAINT PK_SINONIMO PRIMARY KEY (APELIDO)
);

/* A named index for the synonym search by prefix (LIKE 'text%'); the key's
   own index covers the same column. */
CREATE INDEX IDX_SINONIMO_APELIDO ON SINONIMO (APELIDO);

/* A component's synonyms, read at every move through the registry and
   deleted with the component. */
CREATE INDEX IDX_SINONIMO_CODIGO ON SINONIMO (CODIGO);

/* Floral systems offered for a component's "Sistema"; the name is copied
   into COMPONEN.GRUPOPRECO. */
CREATE TABLE SISTEMASFLORAIS (
    ID             INTEGER NOT NULL,
    SISTEMAFLORAL  VARCHAR(60),
    DESCRICAO      VARCHAR(255),
    ORDEM          INTEGER,
    CONSTRAINT PK_SISTEMASFLORAIS PRIMARY KEY (ID)
);

/* The dollar quotation ("Fator de Ajuste"): a single row without a key. */
CREATE TABLE COTDOLAR (
    COTDOLAR  NUMERIC(15,2)
);

/* Users of the suite; USUARIO and SENHA hold the encoded credentials. */
CREATE TABLE USUARIOS (
    USUARIO          VARCHAR(30) NOT NULL,
    CODIGO           VARCHAR(10),
    SENHA            VARCHAR(12),
    ACESSO           VARCHAR(100),
    ARQUIVO          VARCHAR(8),
    LOGADO           CHAR(1),
    ESTACAO          VARCHAR(15),
    CONSIST_INICIAL  CHAR(1),
    DEFVIDEOVEX      INTEGER,
    CONSTRAINT PK_USUARIOS PRIMARY KEY (USUARIO)
);

/* Workstations of the suite, each assigned to a user by plain name. */
CREATE TABLE ESTACOES (
    ESTACAO             VARCHAR(3) NOT NULL,
    DATBASNAM           VARCHAR(60),
    TIPO                VARCHAR(16),
    ATCAIXA             VARCHAR(60),
    ESVAZIAR            VARCHAR(3),
    EMUSO               VARCHAR(3),
    CAMINHOREQUISICAO   VARCHAR(80),
    CAMINHOOM           VARCHAR(80),
    CAMINHOECF          VARCHAR(80),
    CAMINHOSEQUENCIAL1  VARCHAR(80),
    CAMINHO2            VARCHAR(80),
    ROTULO1             VARCHAR(80),
    ROTULO2             VARCHAR(80),
    ROTULO3             VARCHAR(80),
    ROTULO4             VARCHAR(80),
    ROTULO5             VARCHAR(80),
    ROTULO6             VARCHAR(80),
    USUARIO             VARCHAR(60),
    CONSTRAINT PK_ESTACOES PRIMARY KEY (ESTACAO)
);

COMMIT;
