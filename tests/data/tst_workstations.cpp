// Several workstations on one Firebird server, through the real data module
// and record rules: new codes under contention, two users editing one
// component, and a server (or its database file) that goes away and comes
// back. The test has a server of its own, which it stops and starts.

#include "TestDrive.h"
#include "config/SystemSettings.h"
#include "data/udm.h"
#include "platform/MessageRecorder.h"

#include <QFile>
#include <QProcess>
#include <QTest>

using sqlclient::ClientDataSet;

namespace {

const QString kChanged = QString::fromUtf8(
    "A alteração do componente não foi gravada: outra estação alterou os mesmos dados deste componente enquanto você "
    "o editava.\rO que foi digitado continua na tela: grave de novo para ficar com a sua alteração ou cancele para "
    "ver o componente como a outra estação o deixou.");
const QString kDeleted = QString::fromUtf8(
    "A alteração do componente não foi gravada: outra estação excluiu este componente enquanto você o editava.\rO que "
    "foi digitado continua na tela para consulta; cancele a alteração.");

QString refusedEdit(const QString& reason) {
    return QString::fromUtf8("A alteração do componente não foi gravada no banco de dados:\r") + reason +
           QString::fromUtf8("\rO que foi digitado continua na tela: grave de novo ou cancele para voltar ao "
                             "componente como estava.");
}

} // namespace

class TestWorkstations : public QObject {
    Q_OBJECT

private:
    QString state;    // the server's state folder
    QString address;  // 127.0.0.1/PORT
    QString database; // the file behind the alias
    std::unique_ptr<platform::MessageRecorder> recorder;
    std::unique_ptr<TestDrive> drive; // this workstation's drive C:

    std::unique_ptr<sqlclient::Connection> connect() {
        return TestDrive::mainConnection(address + ":C:\\quintara\\dados\\quintara.bd");
    }
    QString stored(const QString& sql) { return TestDrive::column(*connect(), sql).value(0, "<none>"); }

    // A workstation: the data module on the server, components open on the
    // first one.
    std::unique_ptr<TDM> workstation() {
        auto dm = std::make_unique<TDM>();
        dm->DataModuleCreate();
        dm->Componentes.open();
        return dm;
    }

    // The attachment a data module's connection uses now.
    static QString attachmentId(TDM& dm) {
        dm.SQLQuery1.close();
        dm.SQLQuery1.setSql("select current_connection from rdb$database");
        dm.SQLQuery1.open();
        return dm.SQLQuery1.fields().front()->asString();
    }

    void server(const QString& command) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("FIREBIRD");
        env.remove("FIREBIRD_LOCK");
        p.setProcessEnvironment(env);
        p.start("bash", {TestDrive::sourceDir() + "/scripts/test-server", command, state});
        QVERIFY(p.waitForFinished(60000));
        QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
    }

private slots:
    void initTestCase() {
        state = qEnvironmentVariable("QUINTARA_TEST_SERVER_STATE");
        const TestDrive::Server server = TestDrive::testServer();
        address = server.address;
        database = server.database;
        QVERIFY2(!address.isEmpty() && !database.isEmpty(), "the test server is not running (ctest starts it)");
    }
    void init() {
        TestDrive::createDatabase("main", TestDrive::Demo, database);
        drive = std::make_unique<TestDrive>();
        recorder = std::make_unique<platform::MessageRecorder>();
        ResetSystemSettings();
        SystemSettings.serverAddress = address;
    }
    void cleanup() {
        recorder.reset();
        drive.reset();
        if (QFile::exists(database + ".fora"))
            QFile::rename(database + ".fora", database);
        if (!QFile::exists(state + "/server.env"))
            server("resume");
    }

    // Eight workstations insert fifty components each at the same time:
    // every one is stored, under codes that follow one another, and no
    // user is told anything.
    void codesUnderContention() {
        TestDrive::createDatabase("main", TestDrive::Empty, database);
        const int workstations = 8, inserts = 50;
        std::vector<std::unique_ptr<QProcess>> running;
        for (int w = 0; w < workstations; ++w) {
            auto p = std::make_unique<QProcess>();
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p->start(QUINTARA_WORKSTATION,
                     {address, QString::number(inserts), QStringLiteral("Posto %1 componente").arg(QChar(u'A' + w))});
            running.push_back(std::move(p));
        }
        for (auto& p : running) {
            QVERIFY(p->waitForFinished(240000));
            const QString report = QString::fromUtf8(p->readAllStandardOutput());
            QCOMPARE(report, QStringLiteral("stored %1\n").arg(inserts));
        }
        const int total = workstations * inserts;
        QCOMPARE(stored("select count(*) from COMPONEN"), QString::number(total));
        QCOMPARE(stored("select count(distinct CODIGO) from COMPONEN"), QString::number(total));
        QCOMPARE(stored("select min(CODIGO) || ' ' || max(CODIGO) from COMPONEN"),
                 QStringLiteral("000001 %1").arg(total, 6, 10, QChar(u'0')));
        for (int w = 0; w < workstations; ++w)
            QCOMPARE(stored(QStringLiteral("select count(*) from COMPONEN where COMPONENTE starting with 'Posto %1'")
                                .arg(QChar(u'a' + w))),
                     QString::number(inserts));
    }

    // Two users edit one component. What the other stored first in a
    // column this one changed too refuses this post; this user's typed
    // values stay, to post again (over the other's) or cancel (to the
    // other's). Changes to different columns both stay.
    void twoUsersOneComponent_data() {
        QTest::addColumn<QString>("otherColumn");
        QTest::addColumn<QString>("thisColumn");
        QTest::addColumn<bool>("postAgain");
        QTest::addColumn<QString>("expected"); // COMPONENTE | UNID | FICHATECNICA stored at the end
        QTest::newRow("same column, post again") << "COMPONENTE"
                                                 << "COMPONENTE" << true << "Desta estacao|gts|";
        QTest::newRow("same column, cancel") << "COMPONENTE"
                                             << "COMPONENTE" << false << "Da outra|gts|";
        QTest::newRow("technical sheet, cancel") << "FICHATECNICA"
                                                 << "FICHATECNICA" << false << "Agrimony|gts|Da outra";
        QTest::newRow("different columns") << "UNID"
                                           << "COMPONENTE" << false << "Desta estacao|ml|";
    }
    void twoUsersOneComponent() {
        QFETCH(QString, otherColumn);
        QFETCH(QString, thisColumn);
        QFETCH(bool, postAgain);
        QFETCH(QString, expected);
        TestDrive::createDatabase("main", TestDrive::Empty, database);
        connect()->execute("insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, UNID) values "
                           "('000001', 'Agrimony', 'FLO', 'gts')");
        const QString row = "select COMPONENTE || '|' || UNID || '|' || coalesce(FICHATECNICA, '') from COMPONEN";
        auto other = workstation();
        auto dm = workstation();
        const auto value = [](const QString& column, bool mine) {
            if (column == "UNID")
                return QString("ml");
            return column == "FICHATECNICA" ? QString(70000, mine ? u'x' : u'y')
                                            : QString(mine ? "Desta estacao" : "Da outra");
        };
        dm->Componentes.edit();
        dm->Componentes.fieldByName(thisColumn)->setAsString(value(thisColumn, true));
        other->Componentes.edit();
        other->Componentes.fieldByName(otherColumn)
            ->setAsString(otherColumn == "FICHATECNICA" ? QString("Da outra") : value(otherColumn, false));
        other->Componentes.post();
        dm->Componentes.post();
        const bool conflict = otherColumn == thisColumn;
        QCOMPARE(recorder->texts(), conflict ? QStringList{kChanged} : QStringList{});
        if (conflict) {
            QCOMPARE(dm->Componentes.state(), ClientDataSet::State::Edit);
            QCOMPARE(dm->Componentes.fieldByName(thisColumn)->asString(), value(thisColumn, true));
            recorder->clear();
            postAgain ? dm->Componentes.post() : dm->Componentes.cancel();
            QCOMPARE(recorder->texts(), QStringList{});
            QCOMPARE(dm->Componentes.state(), ClientDataSet::State::Browse);
            if (!postAgain)
                QCOMPARE(dm->Componentes.fieldByName(thisColumn)->asString(),
                         otherColumn == "FICHATECNICA" ? QString("Da outra") : value(otherColumn, false));
        }
        QCOMPARE(stored(row), expected);
        QCOMPARE(dm->Componentes.changeCount(), 0);
    }

    // A component another workstation deleted meanwhile is told as such;
    // what was typed stays until cancelled.
    void editOfAComponentDeletedMeanwhile() {
        auto dm = workstation();
        const QString code = dm->ComponentesCODIGO->asString();
        dm->Componentes.edit();
        dm->ComponentesCOMPONENTE->setAsString("Digitado");
        connect()->execute("delete from COMPONEN where CODIGO = '" + code + "'");
        dm->Componentes.post();
        QCOMPARE(recorder->texts(), QStringList{kDeleted});
        QCOMPARE(dm->Componentes.state(), ClientDataSet::State::Edit);
        QCOMPARE(dm->ComponentesCOMPONENTE->asString(), QString("Digitado"));
        dm->Componentes.cancel();
        QCOMPARE(dm->Componentes.changeCount(), 0);
    }

    // The server stops during an edit: the post shows the driver's text and
    // keeps the typed row; once the server is back, one more post
    // reconnects and stores it, on the same current row.
    void serverGoesAwayAndComesBack() {
        auto dm = workstation();
        const QString before = attachmentId(*dm);
        dm->Componentes.next();
        const QString code = dm->ComponentesCODIGO->asString();
        dm->Componentes.edit();
        dm->ComponentesCOMPONENTE->setAsString("Digitado com o servidor fora");
        server("stop");
        dm->Componentes.post();
        QCOMPARE(recorder->texts().size(), 1);
        const QString reason = dm->Componentes.lastApplyErrors().front().message;
        QVERIFY2(reason.contains("connection") || reason.contains("network"), qPrintable(reason));
        QCOMPARE(recorder->texts(), QStringList{refusedEdit(reason)});
        QCOMPARE(dm->Componentes.state(), ClientDataSet::State::Edit);
        QCOMPARE(dm->ComponentesCOMPONENTE->asString(), QString("Digitado com o servidor fora"));

        server("resume");
        recorder->clear();
        dm->Componentes.post();
        QCOMPARE(recorder->texts(), QStringList{});
        QCOMPARE(dm->Componentes.state(), ClientDataSet::State::Browse);
        QCOMPARE(dm->ComponentesCODIGO->asString(), code);
        QCOMPARE(stored("select COMPONENTE from COMPONEN where CODIGO = '" + code + "'"),
                 QString("Digitado com o servidor fora"));
        QVERIFY(attachmentId(*dm) != before);
    }

    // The database file cannot be opened (moved away: as root, taking its
    // permissions away stops nothing) while the attachment is cut off: each
    // post shows the engine's text and keeps the typed row; with the file
    // back, the next post attaches again and stores it.
    void databaseFileGoesAwayAndComesBack() {
        auto dm = workstation();
        const QString code = dm->ComponentesCODIGO->asString();
        dm->Componentes.edit();
        dm->ComponentesCOMPONENTE->setAsString("Digitado sem o arquivo");
        {
            auto admin = connect();
            admin->open();
            QVERIFY(QFile::rename(database, database + ".fora"));
            admin->execute("delete from mon$attachments where mon$attachment_id <> current_connection");
        }
        for (int attempt = 0; attempt < 2; ++attempt) {
            recorder->clear();
            dm->Componentes.post();
            const QString reason = dm->Componentes.lastApplyErrors().front().message;
            QVERIFY2(reason.contains("open"), qPrintable(reason));
            QCOMPARE(recorder->texts(), QStringList{refusedEdit(reason)});
            QCOMPARE(dm->Componentes.state(), ClientDataSet::State::Edit);
            QCOMPARE(dm->ComponentesCOMPONENTE->asString(), QString("Digitado sem o arquivo"));
        }
        QVERIFY(QFile::rename(database + ".fora", database));
        recorder->clear();
        dm->Componentes.post();
        QCOMPARE(recorder->texts(), QStringList{});
        QCOMPARE(dm->ComponentesCODIGO->asString(), code);
        QCOMPARE(stored("select COMPONENTE from COMPONEN where CODIGO = '" + code + "'"),
                 QString("Digitado sem o arquivo"));
    }
};

QTEST_GUILESS_MAIN(TestWorkstations)
#include "tst_workstations.moc"
