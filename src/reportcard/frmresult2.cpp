#include "reportcard/frmresult2.h"

#include "common/form/keys/controls.h"
#include "common/form/keys/fieldchain.h"
#include "common/form/dialogs/quitprompt.h"
#include "common/grid/cellreader.h"
#include "common/form/checks/unitofwork.h"
#include "db/database.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"
#include "platform/report/preview.h"
#include "reportcard/frmresult.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>

using namespace reportcard;

namespace {

const int firstTops[16] = {720, 1200, 1680, 2160, 3000, 3480, 3960, 4440, 4920, 5760, 6240, 6720, 7200, 7680, 8160, 8640};
const int laterNameTops[14] = {720, 1200, 1680, 2160, 2640, 3600, 4080, 4560, 5040, 5520, 7200, 7680, 8160, 8640};
const int laterBoxTops[14] = {600, 1080, 1560, 2040, 2520, 3480, 3960, 4440, 4920, 5400, 7200, 7680, 8160, 8640};

QGroupBox* frame(QWidget* parent, const char* name, double left, double top, double width, double height)
{
    auto* f = new QGroupBox(parent);
    f->setObjectName(QLatin1String(name));
    f->setGeometry(twips::rect(left, top, width, height));
    return f;
}

} // namespace

frmresult2::frmresult2() : Form(QString::fromLatin1(Name), Kind::TopLevel)
{
    setWindowTitle(QStringLiteral("RESULT SECTION 2"));
    setBackColor(QColor(128, 128, 255));
    Frame3 = frame(this, "Frame3", 120, 0, 2175, 10335);
    Frame1 = frame(this, "Frame1", 2520, 0, 4335, 10335);
    Frame4 = frame(this, "Frame4", 7080, 0, 2175, 10335);
    Frame2 = frame(this, "Frame2", 9480, 120, 5055, 10215);
    const auto make = [this](QWidget* parent, const QString& name, QRectF place) {
        QLineEdit* b = controls::box(parent, nullptr, place);
        b->setObjectName(boxSpelling(name));
        // Subjects, descriptions and grades are words the card prints as typed.
        cellreader::marksText(b, cellreader::Plain::Text);
        // A subject or description longer than its box shows its beginning, not its end,
        // when the card fills it; the clerk's own typing scrolls as usual.
        connect(b, &QLineEdit::textChanged, b, [b] {
            if (!b->hasFocus())
                b->setCursorPosition(0);
        });
        m_boxes.insert(name, b);
    };
    for (int n = 1; n <= 30; ++n) {
        const bool first = n <= 16;
        const int i = n <= 15 ? n : n - 15;
        const int t = n <= 15 ? 1 : 2;
        const double nameTop = first ? firstTops[n - 1] : laterNameTops[n - 17];
        const double boxTop = first ? firstTops[n - 1] : laterBoxTops[n - 17];
        make(first ? Frame3 : Frame4, QStringLiteral("TXTW%1").arg(n), {240, nameTop, 1815, 375});
        QWidget* cells = first ? Frame1 : Frame2;
        make(cells, QStringLiteral("TXTW%1_D%2").arg(i).arg(t), {240, boxTop, first ? 2775.0 : 3255.0, 375});
        make(cells, QStringLiteral("TXTW%1_G%2").arg(i).arg(t), {first ? 3240.0 : 3840.0, boxTop, first ? 855.0 : 975.0, 405});
    }
    Command1 = controls::button(Frame1, "Command1", QStringLiteral("UPDATE DESCRIPTION"), {180, 9240, 2100, 495});
    Command3 = controls::button(Frame1, "Command3", QStringLiteral("PRINT"), {2400, 9240, 855, 495});
    Command2 = controls::button(this, "Command2", QStringLiteral("BACK TO  IST PART"), {240, 9240, 1935, 495});
    Command2->raise();
    // Enter goes along each line as the clerk reads it, its name, its description and its
    // grade, line by line, and on to BACK TO IST PART.
    QList<QWidget*> chain;
    for (int n = 1; n <= 30; ++n) {
        const int i = n <= 15 ? n : n - 15;
        const int t = n <= 15 ? 1 : 2;
        chain << box(QStringLiteral("TXTW%1").arg(n)) << box(QStringLiteral("TXTW%1_D%2").arg(i).arg(t))
              << box(QStringLiteral("TXTW%1_G%2").arg(i).arg(t));
    }
    chain << Command2;
    FieldChain::Options keys;
    keys.colours = false;
    keys.escape = [this] { tryQuit(); };
    new FieldChain(this, chain, keys);
    // The window's close and Esc ask before cells typed since they were shown go
    // without being handed back; BACK TO IST PART hands them to the card.
    setQuitQuestion([this] { return boxTexts() == m_shown || quitprompt::ask(); });
    connect(Command1, &QPushButton::clicked, this, &frmresult2::updateDescription);
    connect(Command2, &QPushButton::clicked, this, &frmresult2::backToFirstPart);
    connect(Command3, &QPushButton::clicked, this, &frmresult2::print);
}

QLineEdit* frmresult2::box(const QString& name) const
{
    return m_boxes.value(name.toUpper());
}

Boxes frmresult2::boxTexts() const
{
    Boxes b;
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it)
        b.insert(it.key(), it.value()->text());
    return b;
}

void frmresult2::Form_Load()
{
    const Boxes design = designTexts();
    for (auto it = design.cbegin(); it != design.cend(); ++it)
        if (QLineEdit* b = box(it.key()))
            b->setText(it.value());
    reload();
}

void frmresult2::reload()
{
    Boxes b = boxTexts();
    const auto row = readTemplate(db::data());
    // Without the stored descriptions the boxes keep what they show, and the student's
    // cells still come in; UPDATE DESCRIPTION stays off the stored ones.
    m_templateRead.took(row.status());
    // The cells are the card in hand on the entry screen; without it open, none.
    CoScholCells none;
    auto* first = qobject_cast<FRMRESULT*>(forms().loaded(QString::fromLatin1(FRMRESULT::Name)));
    loadSecondPart(row.valueOr(std::nullopt), first ? first->secondPartCells() : none, b);
    for (auto it = b.cbegin(); it != b.cend(); ++it)
        if (QLineEdit* e = box(it.key()); e && e->text() != it.value())
            e->setText(it.value());
    m_shown = boxTexts();
}

void frmresult2::Form_Activate()
{
    // The form asks for more room than a screen has: it is kept within the main window.
    QRect room = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<QMainWindow*>(w); main && main->isVisible())
            room = main->geometry();
    const QRect wanted = twips::rect(200, 600, 25200, 20200).translated(room.topLeft());
    setGeometry(wanted.intersected(room).isEmpty() ? room : wanted.intersected(room));
}

void frmresult2::updateDescription()
{
    if (!m_templateRead.allowsSave())
        return;
    if (!unitofwork::run([this](db::Tx& tx) { return updateTemplate(tx, boxTexts()); },
                         QStringLiteral("The descriptions were not updated: ")))
        return;
    MessageBox::show(QStringLiteral("DESCRIPTION UPDATED"));
}

void frmresult2::backToFirstPart()
{
    if (auto* first = qobject_cast<FRMRESULT*>(forms().loaded(QString::fromLatin1(FRMRESULT::Name))))
        first->secondPartCells() = handBack(boxTexts());
    m_shown = boxTexts();
    Unload();
}

void frmresult2::print()
{
    const auto designer = secondPage(boxTexts());
    if (!designer) {
        MessageBox::show(QStringLiteral("The second page was not printed: ") + designer.error(), MessageBox::OkOnly,
                         MessageBox::Exclamation);
        return;
    }
    ShownReport = *designer;
    report::showPreview(*ShownReport);
}
