#pragma once
// A fresh database with three floral components and the chain the screens
// bind to (SQL data set, provider, client data set, data source), plus a
// top-level form, shown and active, for the controls under test.

#include "TestDrive.h"
#include "sqlclient/DataSetChain.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <memory>

struct Components {
    Components()
        : drive(std::make_unique<TestDrive>()), con(TestDrive::mainConnection()),
          chain(QStringLiteral("Componentes"), QStringLiteral("Componentes"), con.get(),
                QStringLiteral("select CODIGO, COMPONENTE, GRUPOF, CUSTOUNITR, ESTOQUECRITICO, VALIDADE "
                               "from COMPONEN order by CODIGO")) {
        TestDrive::execute(*con, QStringLiteral("insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, GRUPOF, CUSTOUNITR, "
                                                "ESTOQUECRITICO, VALIDADE) values ('000001', 'Agrimony', 'FLO', 'S', "
                                                "1234.5, 2.5, '2026-03-07 10:20:30');\n"
                                                "insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, GRUPOF) "
                                                "values ('000002', 'Aspen', 'FLO', 'C');\n"
                                                "insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, GRUPOF) "
                                                "values ('000003', 'Beech', 'FLO', 'X')"));
    }
    std::unique_ptr<TestDrive> drive;
    std::unique_ptr<sqlclient::Connection> con;
    sqlclient::DataSetChain chain;
    sqlclient::ClientDataSet& cds = chain.cds;
    sqlclient::DataSource& source = chain.source;
};

// Shows form and makes it the active window, so that focus moves happen.
inline bool activate(QWidget& form) {
    form.resize(400, 300);
    form.show();
    QApplication::setActiveWindow(&form);
    return QTest::qWaitForWindowActive(&form);
}
