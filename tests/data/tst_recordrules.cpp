// The component record rules on their own, without a window: what they ask
// of the window (a recording stand-in for it) and what they store, reading
// the fields alone.

#include "TestDrive.h"
#include "config/SystemSettings.h"
#include "data/MainWindowLink.h"
#include "data/udm.h"
#include "platform/Abort.h"
#include "platform/MessageRecorder.h"

#include <QTest>

namespace {

// The one message the rules show when post meets a blank description or code; blankRefused expects
// exactly this text.
const QString kBlank = QString::fromUtf8("Descrição e/ou Código em branco. Cadastro será Cancelado.");

// Writes down every intention the rules express.
struct WindowLog : TMainWindowLink {
    // Window calls in the order the rules made them; tests clear it just before the step they
    // check.
    QStringList calls;
    // What RegistryVisible answers; false makes edit ask nothing of the window (row "edit,
    // registry hidden").
    bool registryVisible = true;

    void DisableMainButtons() override { calls << "DisableMainButtons"; }
    void EnableMainButtons() override { calls << "EnableMainButtons"; }
    void DisableEditFields() override { calls << "DisableEditFields"; }
    void EnableEditFields() override { calls << "EnableEditFields"; }
    bool RegistryVisible() const override { return registryVisible; }
    void FocusDescription() override { calls << "FocusDescription"; }
    void FocusDescriptionWritable() override { calls << "FocusDescriptionWritable"; }
    void ShowRegistry() override { calls << "ShowRegistry"; }
    void ReadyForBrowsing() override { calls << "ReadyForBrowsing"; }
    // Only the call is logged; the caption text is dropped.
    void SetCaption(const QString&) override { calls << "SetCaption"; }
    void CloseWindow() override { calls << "CloseWindow"; }
};

// Calls made when the data set enters editing; insert adds FocusDescription after these three.
const QStringList kEditing{"DisableMainButtons", "EnableEditFields", "FocusDescriptionWritable"};
// Calls made when post or cancel returns to browsing, including after a refused post.
const QStringList kBrowsing{"DisableEditFields", "EnableMainButtons"};

} // namespace

class TestRecordRules : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestDrive> drive;
    std::unique_ptr<platform::MessageRecorder> recorder;
    std::unique_ptr<TDM> dm;
    // A plain member published through MainWindowLink; init resets it by assignment instead of
    // recreating it.
    WindowLog window;

    QString stored(const QString& sql) { return TestDrive::column(dm->sqlcon1, sql).value(0, "<none>"); }

private slots:
    void init() {
        // The Demo drive gives Componentes existing rows, so edit has a current record to change.
        drive = std::make_unique<TestDrive>(TestDrive::Demo);
        recorder = std::make_unique<platform::MessageRecorder>();
        ResetSystemSettings();
        dm = std::make_unique<TDM>();
        DM = dm.get();
        dm->DataModuleCreate();
        dm->Componentes.open();
        // Assigning {} empties calls and sets registryVisible back to true for every row.
        window = {};
        MainWindowLink = &window;
    }
    void cleanup() {
        // Cleared first, then module, recorder and drive are destroyed in the reverse of their
        // creation order.
        MainWindowLink = nullptr;
        dm.reset();
        recorder.reset();
        drive.reset();
    }

    void windowStates_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("registryVisible");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("insert") << "insert" << true << kEditing + QStringList{"FocusDescription"};
        QTest::newRow("edit") << "edit" << true << kEditing;
        QTest::newRow("edit, registry hidden") << "edit" << false << QStringList{};
        QTest::newRow("cancel") << "cancel" << true << kBrowsing;
        QTest::newRow("post") << "post" << true << kBrowsing;
    }
    void windowStates() {
        QFETCH(QString, operation);
        QFETCH(bool, registryVisible);
        QFETCH(QStringList, expected);
        window.registryVisible = registryVisible;
        if (operation == "insert") {
            dm->Componentes.insert();
        } else {
            dm->Componentes.edit();
            if (operation != "edit") {
                // The calls from edit are dropped so only those of cancel or post are compared.
                window.calls.clear();
                dm->ComponentesCOMPONENTE->setAsString("Outro nome");
                operation == "cancel" ? dm->Componentes.cancel() : dm->Componentes.post();
            }
        }
        QCOMPARE(window.calls, expected);
        // No transition here shows a message box.
        QCOMPARE(recorder->texts(), QStringList{});
    }

    // The description is read from its field and stored normalised, with
    // or without a window.
    void postStoresTheNormalisedField_data() {
        QTest::addColumn<bool>("withWindow");
        QTest::newRow("window") << true;
        QTest::newRow("no window") << false;
    }
    void postStoresTheNormalisedField() {
        QFETCH(bool, withWindow);
        // With MainWindowLink null the rules run without a window, and post must still normalise
        // and store.
        if (!withWindow)
            MainWindowLink = nullptr;
        dm->Componentes.insert();
        // CODIGO is read right after insert, so insert has already filled it; the stored row is
        // found by it.
        const QString code = dm->ComponentesCODIGO->asString();
        dm->ComponentesCOMPONENTE->setAsString("ROCK WATER");
        dm->Componentes.post();
        // "ROCK WATER" becomes "Rock water" both in the field and in the database.
        QCOMPARE(dm->ComponentesCOMPONENTE->asString(), QString("Rock water"));
        QCOMPARE(stored("select COMPONENTE from COMPONEN where CODIGO = '" + code + "'"), QString("Rock water"));
        QCOMPARE(recorder->texts(), QStringList{});
    }

    void blankRefused_data() {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("code");
        // "keep" leaves the current row's code as it is; an empty string clears it.
        QTest::newRow("empty description") << "" << "keep";
        // Blanks only count as blank here, even though NormalizeDescription keeps them unchanged.
        QTest::newRow("blanks only") << "   " << "keep";
        QTest::newRow("empty code") << "Flor" << "";
    }
    void blankRefused() {
        QFETCH(QString, description);
        QFETCH(QString, code);
        // The whole table as one list, so any row written by the refused post would change it.
        const QString before = stored("select list(CODIGO || COMPONENTE) from COMPONEN");
        dm->Componentes.edit();
        dm->ComponentesCOMPONENTE->setAsString(description);
        if (code != "keep")
            dm->ComponentesCODIGO->setAsString(code);
        window.calls.clear();
        // The refused post shows kBlank, throws Abort, and leaves the data set browsing with no
        // pending change.
        QVERIFY_THROWS_EXCEPTION(platform::Abort, dm->Componentes.post());
        QCOMPARE(recorder->texts(), QStringList{kBlank});
        QCOMPARE(window.calls, kBrowsing);
        QCOMPARE(dm->Componentes.state(), sqlclient::ClientDataSet::State::Browse);
        QCOMPARE(dm->Componentes.changeCount(), 0);
        QCOMPARE(stored("select list(CODIGO || COMPONENTE) from COMPONEN"), before);
    }
};

QTEST_GUILESS_MAIN(TestRecordRules)
#include "tst_recordrules.moc"
