#include "UnitDOC.h"

#include "TutorialIni.h"
#include "ui_UnitDOC.h"

#include "data/ManualSubject.h"
#include "data/udm.h"
#include "dbcontrols/DBRichEdit.h"
#include "dbcontrols/DataBinding.h"
#include "platform/Beep.h"
#include "platform/ErrorReport.h"
#include "sqlclient/Values.h"

#include <QPointer>
#include <QStyle>
#include <QWindow>

TForm2* Form2 = nullptr;

namespace {

// A page holds at most this many characters; more is cut when stored.
constexpr int kPageSize = 1000;

// The window of the program that had the keyboard last (menus left out):
// when the manual becomes active again and it was itself the last one, the
// user is only coming back from another application, which is no new
// activation within the program.
QPointer<QWindow> lastProgramWindow;

void trackProgramWindows() {
    static bool tracking = false;
    if (tracking || !qApp)
        return;
    tracking = true;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [](QWindow* window) {
        if (window && window->type() != Qt::Popup && window->type() != Qt::ToolTip)
            lastProgramWindow = window;
    });
}

// Half of a width, a half rounded to the even neighbour (256.5 gives 256,
// 257.5 gives 258).
int halfOf(int width) {
    const int half = width / 2;
    return (width % 2 != 0 && half % 2 != 0) ? half + 1 : half;
}

QString quoted(const QString& value) {
    return sqlclient::escapeQuotes(value);
}

// The largest page number of the subject, plus one.
int NextPageNumber() {
    sqlclient::SqlQuery& query = DM->SQLQueryTutorial;
    query.close();
    query.setSql(QStringLiteral("Select Max(Pagina) as QdePaginas from Tutorial where ASSUNTO = '") +
                 quoted(ManualSubject) + QStringLiteral("'"));
    query.open();
    const QVariant largest = query.fieldByName(QStringLiteral("QdePaginas"))->value();
    query.close();
    return (largest.isValid() ? largest.toInt() : 0) + 1;
}

} // namespace

TForm2::TForm2(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TForm2>()) {
    ui_->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    trackProgramWindows();

    DBEdit1 = ui_->DBEdit1;
    DBRichEdit1 = ui_->DBRichEdit1;
    BitBtn1 = ui_->BitBtn1;
    BitBtn2 = ui_->BitBtn2;
    Aviso = ui_->Aviso;
    PopupMenu1 = ui_->PopupMenu1;
    Incluirnovapgina1 = ui_->Incluirnovapgina1;
    Excluirpginacorrente1 = ui_->Excluirpginacorrente1;

    // The button highlight colour of the system behind everything.
    QPalette background = palette();
    background.setColor(QPalette::Window, background.color(QPalette::Light));
    setPalette(background);
    BitBtn2->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));

    if (DM) {
        dbcontrols::bindDataControls(this, {&DM->DS_Tutorial});
        // A page begun by typing into a subject with no page left (its only
        // page deleted) gets the subject and the next number, so what is
        // typed there is stored like any page.
        DM->Tutorial.onNewRecord = [](sqlclient::ClientDataSet&) {
            DM->TutorialASSUNTO->setAsString(ManualSubject);
            DM->TutorialPAGINA->setAsInteger(NextPageNumber());
        };
    }

    DBRichEdit1->setPopupMenu(PopupMenu1);
    DBRichEdit1->onChange = [this] { DBRichEdit1Change(); };
    connect(BitBtn1, &QPushButton::clicked, this, platform::reported([this] { BitBtn1Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, platform::reported([this] { BitBtn2Click(); }));
    connect(Incluirnovapgina1, &QAction::triggered, this, platform::reported([this] { Incluirnovapgina1Click(); }));
    connect(Excluirpginacorrente1, &QAction::triggered, this, platform::reported([this] { Excluirpginacorrente1Click(); }));
}

TForm2::~TForm2() {
    if (Form2 == this)
        Form2 = nullptr;
}

bool TForm2::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
        // Where no window manager activates a window, its showing is its
        // activation.
        activatedSinceShow_ = false;
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!activatedSinceShow_ && isVisible()) {
                    activatedSinceShow_ = true;
                    runFormActivate();
                }
            },
            Qt::QueuedConnection);
        break;
    case QEvent::WindowActivate: {
        const bool handled = QDialog::event(event);
        const bool fromOutside = lastProgramWindow && lastProgramWindow == windowHandle();
        if (!activatedSinceShow_ || !fromOutside) {
            activatedSinceShow_ = true;
            runFormActivate();
        }
        return handled;
    }
    default:
        break;
    }
    return QDialog::event(event);
}

void TForm2::runFormActivate() {
    platform::runReported([this] { FormActivate(); });
}

void TForm2::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    FormResize();
}

void TForm2::done(int result) {
    if (!closing_) {
        closing_ = true;
        platform::runReported([this] { FormClose(); });
        closing_ = false;
    }
    QDialog::done(result);
}

QSize TForm2::outerSize() const {
    return frameGeometry().size();
}

void TForm2::setOuterGeometry(int top, int left, int height, int width) {
    const QSize frame = frameGeometry().size() - size();
    move(left, top);
    resize(width - frame.width(), height - frame.height());
}

void TForm2::enablePaging() {
    const bool several = DM->Tutorial.recordCount() >= 2;
    BitBtn1->setEnabled(several);
    BitBtn2->setEnabled(several);
}

void TForm2::FormActivate() {
    ++activations_;
    const std::optional<TManualPlace> stored = ReadTutorialIni();
    const TManualPlace place = stored.value_or(TManualPlace{});
    if (!stored)
        WriteTutorialIni(place);
    setOuterGeometry(place.top, place.left, place.height, place.width);

    sqlclient::ClientDataSet& pages = DM->Tutorial;
    pages.close();
    DM->SQLDS_Tutorial.setCommandText(QStringLiteral("Select Assunto, Pagina, Texto from TUTORIAL where Assunto = '") +
                                      quoted(ManualSubject) + QStringLiteral("' order by ASSUNTO, PAGINA"));
    pages.open();
    pages.first();
    if (pages.isEmpty()) {
        pages.append();
        DM->TutorialASSUNTO->setAsString(ManualSubject);
        DM->TutorialPAGINA->setAsInteger(1);
        DBRichEdit1->setFocus();
    }
    enablePaging();
    pages.edit();
}

void TForm2::FormResize() {
    const QSize outer = outerSize();
    const int h = outer.height(), w = outer.width(), half = halfOf(w);
    DBRichEdit1->resize(w - 24, h - 130);
    DBEdit1->resize(w - 24, DBEdit1->height());
    BitBtn2->setGeometry(BitBtn2->x(), h - 60, half - 11, BitBtn2->height());
    BitBtn1->setGeometry(half - 8, h - 60, half - 11, BitBtn1->height());
}

void TForm2::DBRichEdit1Change() {
    const int count = int(DBRichEdit1->text().size());
    DBRichEdit1->setToolTip(QString::number(count));
    if (count > kPageSize) {
        platform::beep();
        Aviso->show();
    } else {
        Aviso->hide();
    }
}

void TForm2::BitBtn1Click() {
    DM->Tutorial.next();
}

void TForm2::BitBtn2Click() {
    DM->Tutorial.prior();
}

void TForm2::Incluirnovapgina1Click() {
    // The page being written is stored first, so that the largest page
    // number counts it: a new first page not yet stored would otherwise
    // give two pages numbered 1.
    DM->Tutorial.checkBrowseMode();
    const int next = NextPageNumber();
    DM->Tutorial.append();
    DM->TutorialASSUNTO->setAsString(ManualSubject);
    DM->TutorialPAGINA->setAsInteger(next);
    DM->Tutorial.post();
    DBRichEdit1->setFocus();
    enablePaging();
}

void TForm2::Excluirpginacorrente1Click() {
    DM->Tutorial.remove();
    enablePaging();
}

void TForm2::FormClose() {
    try {
        DM->Tutorial.post();
    } catch (...) {
        // A page that cannot be stored does not keep the window open.
    }
    const QRect outer = frameGeometry();
    WriteTutorialIni({outer.top(), outer.left(), outer.height(), outer.width()});
    DM->Tutorial.close();
}
