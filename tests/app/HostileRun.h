#pragma once
// The program on a fresh demo workstation for the hostile-input test: not
// logged in yet, one more user whose name is two quotes (with a workstation
// of that name), connections of its own to both databases, and a picture
// of every stored row to show that nothing but the row written changed.

#include "ProgramRun.h"
#include "UCadMatP.h"
#include "access/UChKProt.h"
#include "sqlclient/SqlQuery.h"

#include <QTest>

#include <algorithm>

// A stored row: its table and the values of its key, in key order.
struct StoredRow {
    QString table;
    QStringList key;
};

struct HostileRun {
    // A user whose name and workstation owner are two quotes: a name that
    // logs in must reach every statement as one plain value.
    static constexpr const char* kQuotedUser = "''";

    HostileRun() : run(TestDrive::Demo) {
        main = TestDrive::mainConnection();
        manual = TestDrive::manualConnection();
        // Access rule: the second character of ACESSO, lowered by 3, is the
        // initial admitted: '*' admits "'".
        TestDrive::execute(*main, QStringLiteral("insert into USUARIOS (USUARIO, SENHA, ACESSO) values ('%1', '%2', "
                                                 "'S*SSSSSSSS');\n"
                                                 "insert into ESTACOES (ESTACAO, DATBASNAM, USUARIO) values "
                                                 "('02', 'base2', '''''')")
                                      .arg(EncodeCredential(kQuotedUser), EncodeCredential("1234")));
        started = run.start();
    }

    void login() {
        FormCadCaps->EditNome->setText(QStringLiteral("DEMO"));
        FormCadCaps->EditSenhaU->setText(QStringLiteral("1234"));
        FormCadCaps->PainelLogin->ConfirmLogin();
    }

    QString mainValue(const QString& sql) { return TestDrive::column(*main, sql).value(0, QStringLiteral("<none>")); }
    QString manualValue(const QString& sql) {
        return TestDrive::column(*manual, sql).value(0, QStringLiteral("<none>"));
    }

    // Every row of the tables the program writes, but the ones named: each
    // row as its values (NULL marked), sorted.
    QStringList otherRows(const QList<StoredRow>& written) {
        QStringList rows;
        const auto take = [&](sqlclient::Connection& con, const QString& table, int keyColumns,
                              const QString& columns = QStringLiteral("*")) {
            sqlclient::SqlQuery q(QStringLiteral("rows"), &con);
            q.setSql(QStringLiteral("select ") + columns + QStringLiteral(" from ") + table);
            q.open();
            for (q.first(); !q.eof(); q.next()) {
                QStringList values;
                for (const auto& f : q.fields())
                    values << (f->isNull() ? QStringLiteral("<null>") : f->asString());
                const auto named = [&](const StoredRow& w) {
                    return table == w.table && values.mid(0, keyColumns) == w.key;
                };
                if (std::any_of(written.begin(), written.end(), named))
                    continue;
                rows << table + u'|' + values.join(u'\x1f');
            }
        };
        take(*main, QStringLiteral("COMPONEN"), 1);
        // A synonym is named by its component: a new one's name is not
        // known before it is typed.
        take(*main, QStringLiteral("SINONIMO"), 1, QStringLiteral("CODIGO, APELIDO, GRUPO"));
        take(*main, QStringLiteral("SISTEMASFLORAIS"), 1);
        take(*main, QStringLiteral("USUARIOS"), 1);
        take(*main, QStringLiteral("ESTACOES"), 1);
        take(*main, QStringLiteral("COTDOLAR"), 1);
        take(*manual, QStringLiteral("TUTORIAL"), 2);
        rows.sort();
        return rows;
    }

    ProgramRun run;
    std::unique_ptr<sqlclient::Connection> main;
    std::unique_ptr<sqlclient::Connection> manual;
    bool started = false;
};
