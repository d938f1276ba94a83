// Qt's own table model over its InterBase driver, on the rows and columns of
// the window's statement: COMPONEN, group 'FLO', ordered by COMPONENTE, every
// row fetched (the model fetches in batches as a view scrolls; a view that
// shows the whole registry has them all).

#include "BenchDatabase.h"
#include "Figures.h"

#include "sqlclient/Connection.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlTableModel>

#include <memory>

namespace bench {
namespace {

QSqlDatabase attach(const FigureArgs& args) {
    sqlclient::Connection::prepareEmbeddedEngine(); // the same engine mode as the program
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"));
    db.setDatabaseName(mainDatabaseFile(args.drive));
    db.setUserName(QStringLiteral("SYSDBA"));
    if (!db.open())
        qFatal("QIBASE: %s", qPrintable(db.lastError().text()));
    return db;
}

void selectAll(QSqlTableModel& model) {
    if (!model.select())
        qFatal("QSqlTableModel: %s", qPrintable(model.lastError().text()));
    while (model.canFetchMore())
        model.fetchMore();
}

std::unique_ptr<QSqlTableModel> makeModel(const QSqlDatabase& db) {
    auto model = std::make_unique<QSqlTableModel>(nullptr, db);
    model->setTable(QStringLiteral("COMPONEN"));
    model->setFilter(QStringLiteral("GRUPO = 'FLO'"));
    model->setSort(model->fieldIndex(QStringLiteral("COMPONENTE")), Qt::AscendingOrder);
    return model;
}

} // namespace

bool runQtSqlFigure(const QString& name, const FigureArgs& args) {
    if (name == QStringLiteral("qsql-open")) {
        QSqlDatabase db = attach(args);
        reportPeak("setup");
        std::unique_ptr<QSqlTableModel> model;
        rounds(
            args, "qsql.open",
            [&](int) {
                model = makeModel(db);
                selectAll(*model);
            },
            [&](int) { model.reset(); }, {windowStatement()});
        reportInfo("qsql.rows", QString::number(model->rowCount()));
        reportPeak("end");
        return true;
    }
    if (name == QStringLiteral("qsql-refresh")) {
        QSqlDatabase db = attach(args);
        auto model = makeModel(db);
        selectAll(*model);
        reportPeak("setup");
        rounds(args, "qsql.refresh", [&](int) { selectAll(*model); }, {}, {windowStatement()});
        reportPeak("end");
        return true;
    }
    return false;
}

} // namespace bench
