#include "accounts/master/frmacn.h"

#include "common/form/keys/colours.h"
#include "accounts/master/account_handback.h"
#include "accounts/master/account_store.h"
#include "common/form/keys/controls.h"
#include "common/form/keys/formworking.h"
#include "common/grid/cellreader.h"
#include "common/grid/picklist.h"
#include "db/database.h"
#include "db/tx.h"
#include "platform/forms/events.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/messagebox.h"
#include "users/rights.h"
#include "platform/forms/twips.h"
#include "platform/forms/wholefigure.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <utility>

namespace {

using colours::Focus;
const QColor ButtonFocused(255, 204, 204);
const QColor ButtonLeft(240, 240, 240);
const QColor Back(203, 228, 220);
const QString NotDeleted = QStringLiteral("NOTHING DELETED: NO SUCH ACCOUNT");

// Runs fn when the Up key comes up in the box (the release goes to whichever box holds
// the focus by then).
class UpRelease : public QObject
{
public:
    UpRelease(QWidget* box, std::function<void()> fn) : QObject(box), m_fn(std::move(fn))
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyRelease) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Up && !k->isAutoRepeat())
                m_fn();
        }
        return false;
    }

private:
    std::function<void()> m_fn;
};

void focus(QWidget* w)
{
    if (w)
        w->setFocus(Qt::OtherFocusReason);
}

} // namespace

FRMACN::FRMACN() : Form(QString::fromLatin1(Name), Kind::TopLevel)
{
    setWindowTitle(QStringLiteral("ACCOUNT MASTER"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    buildControls();
    wireChain();
    wireNameBox();
    wireGroupBox();
    wireSideBox();
    wireButtons();
}

QLineEdit* FRMACN::addBox(QWidget* parent, const char* name, const char* label, int top, int left, int width,
                          int labelLeft, int labelWidth)
{
    if (label)
        m_labels << controls::label(parent, QByteArray("Label_").append(name).constData(), QLatin1String(label),
                                    {double(labelLeft), double(top), double(labelWidth), 300},
                                    controls::sansSerif(9.75, true));
    return controls::box(parent, name, {double(left), double(top), double(width), 300}, controls::sansSerif(9.75));
}

void FRMACN::buildControls()
{
    Frame1 = new QGroupBox(QStringLiteral("General Info"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twips::rect(240, 240, 6495, 7815));
    Frame2 = new QGroupBox(QStringLiteral("Address Info"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(twips::rect(6840, 240, 7335, 7815));

    TXTCNAME = addBox(Frame1, "TXTCNAME", "Name", 360, 1080, 5175, 120, 900);
    cellreader::marksText(TXTCNAME, cellreader::Plain::Text);
    TXTCODE = addBox(Frame1, "TXTCODE", "Code", 840, 1080, 5175, 120, 900);
    cellreader::marksText(TXTCODE, cellreader::Plain::Code);
    TXTGROUP = addBox(Frame1, "TXTGROUP", "Group", 1320, 1080, 5175, 120, 900);
    cellreader::marksText(TXTGROUP, cellreader::Plain::Choice);
    TXTOPBAL = addBox(Frame1, "TXTOPBAL", "Op. Bal", 2160, 1920, 2235, 120, 1700);
    cellreader::readsNumber(TXTOPBAL, QStringLiteral("OPENING BALANCE"));
    wholefigure::marksMoney(TXTOPBAL);
    m_labels << controls::label(Frame1, "Label_Rs", QStringLiteral("(Rs.)"), {4200, 2160, 600, 300},
                                controls::sansSerif(9.75));
    m_labels << controls::label(Frame1, "Label_DC", QStringLiteral("Dr/Cr"), {4860, 2160, 640, 300},
                                controls::sansSerif(9.75));
    TXTDC = addBox(Frame1, "TXTDC", nullptr, 2160, 5520, 375, 0, 0);
    cellreader::marksText(TXTDC, cellreader::Plain::Choice);
    List1 = controls::list(Frame1, "List1", {1080, 4080, 5175, 2460}, controls::sansSerif(9.75));
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    List1->hide();

    struct Line
    {
        QLineEdit** box;
        const char* name;
        const char* label;
        int top, width;
    };
    const Line lines[] = {
        {&TXTAD1, "TXTAD1", "Address", 480, 5175},       {&TXTAD2, "TXTAD2", nullptr, 960, 5175},
        {&Txtad3, "TXTAD3", nullptr, 1440, 5175},        {&TXTAD4, "TXTAD4", nullptr, 1920, 5175},
        {&TXTTEL, "TXTTEL", "Tel. No.", 2520, 3735},     {&TXTFAX, "TXTFAX", "PRINT NAME", 3000, 5055},
        {&TXTMOBILE, "TXTMOBILE", "Mobile No", 3480, 3735}, {&TXTEMAIL, "TXTEMAIL", "E-Mail", 3960, 5175},
        {&TXTCP, "TXTCP", "Contact person", 4440, 5175}, {&TXTIT, "TXTIT", "IT PAN", 4920, 3735},
        {&TXTLST, "TXTLST", "GSTIN NO", 5400, 3735},     {&TXTCST, "TXTCST", "CST", 5880, 3735},
        {&TXTTIN, "TXTTIN", "TIN NO", 6360, 3735},
    };
    for (const Line& l : lines) {
        *l.box = addBox(Frame2, l.name, l.label, l.top, 1920, l.width, 180, 1725);
        cellreader::marksText(*l.box, cellreader::Plain::Text);
    }

    TXTETY = controls::box(this, "TXTETY", {0, 0, 1000, 300}, QFont());
    cellreader::marksText(TXTETY, cellreader::Plain::Code);
    TXTETY->hide();
    Command1 = controls::button(this, "Command1", QStringLiteral("SAVE"), {5760, 8280, 975, 495});
    Command3 = controls::button(this, "Command3", QStringLiteral("QUIT"), {6840, 8280, 855, 495});
    Command7 = controls::button(this, "Command7", QStringLiteral("DELETE"), {7800, 8280, 1455, 495});
    events::setBackColor(Command7, QColor(224, 224, 224));
    List1->raise();

    QWidget* order[] = {TXTCNAME, TXTCODE, TXTGROUP, TXTOPBAL, List1,  TXTDC,  TXTAD1, TXTAD2,   Txtad3, TXTAD4,
                        TXTTEL,   TXTFAX,  TXTMOBILE, TXTEMAIL, TXTCP, TXTIT,  TXTLST, TXTCST,   TXTTIN, Command1,
                        Command3, Command7};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void FRMACN::wireChain()
{
    // Enter and Down move on; Up moves back when it goes down, and again, from the box
    // that then holds the focus, when it comes up: one press goes back two boxes.
    struct Step
    {
        QLineEdit* box;
        QWidget* next;
        QWidget* upPressed;
        QWidget* upReleased;
    };
    const Step steps[] = {
        {TXTCNAME, nullptr, TXTCNAME, nullptr}, {TXTCODE, TXTGROUP, TXTCNAME, TXTCNAME},
        {TXTGROUP, nullptr, TXTCODE, TXTCODE},  {TXTOPBAL, TXTDC, TXTCODE, TXTGROUP},
        {TXTDC, TXTAD1, TXTOPBAL, TXTOPBAL},    {TXTAD1, TXTAD2, TXTDC, TXTDC},
        {TXTAD2, Txtad3, TXTAD1, TXTAD1},       {Txtad3, TXTAD4, TXTAD2, TXTAD2},
        {TXTAD4, TXTTEL, Txtad3, Txtad3},       {TXTTEL, TXTFAX, TXTAD4, TXTAD4},
        {TXTFAX, TXTMOBILE, TXTTEL, TXTTEL},    {TXTMOBILE, TXTEMAIL, TXTFAX, TXTFAX},
        {TXTEMAIL, TXTCP, TXTMOBILE, TXTMOBILE}, {TXTCP, TXTIT, TXTEMAIL, TXTEMAIL},
        {TXTIT, TXTLST, TXTCP, TXTCP},          {TXTLST, TXTCST, TXTIT, TXTIT},
        {TXTCST, TXTTIN, TXTLST, TXTLST},       {TXTTIN, Command1, TXTCST, TXTCST},
    };
    for (const Step& s : steps) {
        QWidget* next = s.next;
        QWidget* up = s.upPressed;
        const bool group = s.box == TXTGROUP;
        events::onKeyPress(s.box, [this, next, up, group](QKeyEvent* e) {
            if (e->key() == Qt::Key_Up) {
                focus(up);
                return true;
            }
            // The group box's other keys are its type-ahead's. A character typed over
            // the whole text selected starts the typing afresh, as in any box.
            if (group) {
                if (e->matches(QKeySequence::SelectAll)) {
                    TXTGROUP->selectAll();
                    return true;
                }
                const QString t = e->text();
                if (!t.isEmpty() && t.at(0).isPrint() && TXTGROUP->hasSelectedText()
                    && TXTGROUP->selectedText() == TXTGROUP->text()) {
                    // The character replaces the whole text, which goes with its match.
                    m_group->clearMatch();
                }
                return false;
            }
            if (e->key() == Qt::Key_Down && next) {
                focus(next);
                return true;
            }
            return false;
        });
        if (!group) {
            events::onEscape(s.box, [this] { ES_CALL2(); });
            if (next)
                events::onEnter(s.box, [this, next] { focus(next); });
        }
        if (s.upReleased)
            m_upReleased.insert(s.box, s.upReleased);
        new UpRelease(s.box, [this, box = s.box] {
            if (box->hasFocus())
                focus(m_upReleased.value(box));
        });
        if (!group) {
            events::focusColours(s.box, Focus);
            connect(s.box, &QLineEdit::textChanged, this, [box = s.box] { events::setBackColor(box, Qt::white); });
        }
    }
}

void FRMACN::wireNameBox()
{
    events::onEnter(TXTCNAME, [this] {
        if (TXTCNAME->text().isEmpty())
            MessageBox::show(NameBlank, MessageBox::OkOnly, MessageBox::Critical);
        else
            focus(TXTCODE);
    });
    events::onKeyPress(TXTCNAME, [this](QKeyEvent* e) {
        if (e->key() == Qt::Key_Down) {
            focus(TXTCODE);
            return true;
        }
        return false;
    });
    events::onLostFocusCheck(TXTCNAME, [this] { return nameCheck(); });
}

bool FRMACN::nameCheck()
{
    // A master that is closing checks nothing more.
    if (m_leaving)
        return true;
    events::setBackColor(TXTCNAME, Qt::white);
    const QString name = TXTCNAME->text();
    if (name.isEmpty()) {
        MessageBox::show(NameBlank, MessageBox::OkOnly, MessageBox::Critical);
        focus(TXTCNAME);
        return false;
    }
    // The name a list or report handed on, exactly as it stands, is taken as it is.
    if (name == handOver().name)
        return true;
    const auto found = accounts::findAccount(db::data(), working(*this).YearCode, name);
    // A year that cannot be read lets the name pass; the save checks it again.
    if (!found || !found->has_value())
        return true;
    // The opened account keeps its own name; another account's name is refused also
    // while editing, so that a rename never merges two accounts.
    if (!m_opened.isEmpty() && (*found)->NAME.compare(m_opened, Qt::CaseInsensitive) == 0)
        return true;
    MessageBox::show(accounts::NameTaken);
    focus(TXTCNAME);
    return false;
}

void FRMACN::wireSideBox()
{
    // The side box shows the side letter and nothing else: C and D (capitals) set it,
    // every other key is undone.
    connect(TXTDC, &QLineEdit::textChanged, this, [this] {
        events::setBackColor(TXTDC, Qt::white);
        if (TXTDC->text() != m_sideLetter)
            TXTDC->setText(m_sideLetter);
    });
    events::onKeyPress(TXTDC, [this](QKeyEvent* e) {
        const QString t = e->text();
        if (t == QLatin1String("C") || t == QLatin1String("D")) {
            m_sideLetter = t;
            TXTDC->setText(t);
            return true;
        }
        const int k = e->key();
        const bool moves = k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Home || k == Qt::Key_End
                        || k == Qt::Key_Tab || k == Qt::Key_Backtab;
        return !moves;
    });
}

void FRMACN::wireButtons()
{
    for (QPushButton* b : {Command1, Command3, Command7}) {
        events::onGotFocus(b, [b] { events::setBackColor(b, ButtonFocused); });
        events::onLostFocus(b, [b] { events::setBackColor(b, ButtonLeft); });
        events::onEscape(b, [this] { ES_CALL2(); });
        events::enterClicks(b);
    }
    connect(Command1, &QPushButton::clicked, this, [this] { SAVE(); });
    // QUIT asks as Esc does while the screen holds typed work; else it closes at once.
    connect(Command3, &QPushButton::clicked, this, [this] {
        if (unsaved()) {
            ES_CALL2();
            return;
        }
        m_leaving = true;
        Unload();
    });
    connect(Command7, &QPushButton::clicked, this, [this] { DELETE(); });
}

void FRMACN::Form_Load()
{
    CLEAR_FIELDS();
    TXTETY->setText(accounts::EntryType);
    List1->clear();
    List1->addItems(accounts::groupNames(db::data()).valueOr({}));
    List1->hide();
    m_opened.clear();
    if (!handOver().name.isEmpty())
        openNamed(handOver().name);
    m_loadedNow = true;
}

void FRMACN::Form_Shown()
{
    // An opening for an edit waits for no new account, whatever word it brings.
    const bool edit = !handOver().name.isEmpty();
    m_caller = edit ? CallerTag::None : handOver().caller;
    m_picked = edit ? nullptr : handOver().picked;
    if (!std::exchange(m_loadedNow, false))
        m_wanted = handOver().name;
}

void FRMACN::openNamed(const QString& name)
{
    // An opening for an edit (the account list, MODIFY) waits for no new account: the
    // word of an earlier F3 must not send this account to another form.
    m_caller = CallerTag::None;
    m_picked = nullptr;
    CLEAR_FIELDS();
    m_opened.clear();
    m_shown = screenAccount();
    const auto found = accounts::findAccount(db::data(), working(*this).YearCode, name);
    // The screen edits only an account it shows: an opening name that names no stored
    // account leaves a new account on the screen.
    if (found && found->has_value()) {
        m_opened = (*found)->NAME;
        fillFrom(**found);
        m_shown = screenAccount();
    }
}

void FRMACN::showOpening(const cellreader::Taken<money::Paise>& balance)
{
    // A stored balance in the one money text; what the clerk typed as he typed it.
    if (balance.typed.trimmed().isEmpty() && balance.value)
        wholefigure::money(TXTOPBAL, *balance.value);
    else
        TXTOPBAL->setText(accounts::openingBalanceText(balance));
}

void FRMACN::fillFrom(const accounts::Account& a)
{
    TXTCNAME->setText(a.NAME);
    showOpening(a.OP_BAL);
    TXTCODE->setText(a.CODE.trimmed());
    m_group->setText(a.AC_GROUP.trimmed());
    // A key no group continues goes back to the stored group, never to an empty box
    // that Enter would fill with the list's first group.
    const auto rows = List1->findItems(m_group->typed(), Qt::MatchFixedString);
    m_group->markMatched(rows.isEmpty() ? 0 : List1->row(rows.first()));
    m_sideLetter = a.ADC.trimmed();
    TXTDC->setText(m_sideLetter);
    const std::pair<QLineEdit*, const QString*> lines[] = {
        {TXTAD1, &a.ADD1},   {TXTAD2, &a.ADD2},     {Txtad3, &a.ADD3},   {TXTAD4, &a.ADD4}, {TXTTEL, &a.TEL},
        {TXTFAX, &a.FAX},    {TXTMOBILE, &a.MOBILE}, {TXTEMAIL, &a.EMAIL}, {TXTCP, &a.CP},   {TXTIT, &a.IT_PAN},
        {TXTLST, &a.LST},    {TXTCST, &a.CST},      {TXTTIN, &a.TIN},
    };
    for (const auto& [box, value] : lines)
        box->setText(value->trimmed());
}

void FRMACN::Form_Activate()
{
    // Opened again for another account while open (MODIFY, the account list): the
    // screen shows that account, once the clerk lets go of unsaved typing.
    const QString wanted = std::exchange(m_wanted, QString());
    if (!wanted.isEmpty() && wanted != m_opened) {
        if (!unsaved()
            || MessageBox::confirm(QStringLiteral("THE ACCOUNT ON THE SCREEN IS NOT SAVED. OPEN %1 ?").arg(wanted)))
            openNamed(wanted);
    }
    setTwipsGeometry(100, 600, 14500, 9500);
    setBackColor(Back);
    for (QWidget* w : {static_cast<QWidget*>(Frame1), static_cast<QWidget*>(Frame2)}) {
        w->setAutoFillBackground(true);
        QPalette p = w->palette();
        p.setColor(QPalette::Window, Back);
        p.setColor(QPalette::WindowText, Qt::black);
        w->setPalette(p);
    }
    for (QLabel* l : m_labels) {
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, Back);
        p.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(p);
    }
}

void FRMACN::Form_Unload()
{
    // Closed with or without a save, the F3 that opened the master is over: its word
    // must not hand a later account to that form.
    m_caller = CallerTag::None;
    m_picked = nullptr;
}

bool FRMACN::ES_CALL2()
{
    if (List1->isVisible()) {
        List1->hide();
        focus(TXTGROUP);
    }
    // Asked only over typed work: a screen with nothing typed closes at once.
    if (unsaved() && !MessageBox::confirm(QStringLiteral("DO WANT TO QUIT ")))
        return false;
    m_leaving = true;
    Unload();
    return true;
}

void FRMACN::CLEAR_FIELDS()
{
    // The group is cleared with the rest: the next account takes a group of its own,
    // never the last one's. The typed text of the form whose F3 opened the master is
    // that form's, and is left alone.
    m_group->reset();
    // The side box takes back the side letter as it is emptied; taking a group sets it.
    for (QLineEdit* b : {TXTCNAME, TXTCODE, TXTGROUP, TXTOPBAL, TXTDC, TXTAD1, TXTAD2, Txtad3, TXTAD4, TXTTEL, TXTFAX,
                         TXTMOBILE, TXTEMAIL, TXTCP, TXTIT, TXTLST, TXTCST, TXTTIN})
        b->clear();
    focus(TXTCNAME);
}

bool FRMACN::FIELD_DEFAULTS()
{
    const accounts::Account stored = accounts::inStoredForm(screenAccount());
    TXTCODE->setText(stored.CODE);
    showOpening(stored.OP_BAL);
    const std::pair<QLineEdit*, const QString*> lines[] = {
        {TXTAD1, &stored.ADD1}, {TXTAD2, &stored.ADD2},     {Txtad3, &stored.ADD3},   {TXTAD4, &stored.ADD4},
        {TXTTEL, &stored.TEL},  {TXTFAX, &stored.FAX},      {TXTMOBILE, &stored.MOBILE}, {TXTEMAIL, &stored.EMAIL},
        {TXTCP, &stored.CP},    {TXTIT, &stored.IT_PAN},    {TXTLST, &stored.LST},    {TXTCST, &stored.CST},
        {TXTTIN, &stored.TIN},
    };
    for (const auto& [box, value] : lines)
        box->setText(*value);
    return true;
}

bool FRMACN::unsaved() const { return !TXTCNAME->text().isEmpty() && screenAccount() != m_shown; }

accounts::Account FRMACN::screenAccount() const
{
    accounts::Account a;
    a.NAME = cellreader::readText(TXTCNAME);
    a.CODE = cellreader::readText(TXTCODE);
    a.AC_GROUP = cellreader::readText(TXTGROUP);
    a.OP_BAL = cellreader::takenMoney(cellreader::boxReading(TXTOPBAL), QStringLiteral("OPENING BALANCE"));
    a.ADC = cellreader::readText(TXTDC);
    a.ADD1 = cellreader::readText(TXTAD1);
    a.ADD2 = cellreader::readText(TXTAD2);
    a.ADD3 = cellreader::readText(Txtad3);
    a.ADD4 = cellreader::readText(TXTAD4);
    a.TEL = cellreader::readText(TXTTEL);
    a.FAX = cellreader::readText(TXTFAX);
    a.MOBILE = cellreader::readText(TXTMOBILE);
    a.EMAIL = cellreader::readText(TXTEMAIL);
    a.CP = cellreader::readText(TXTCP);
    a.IT_PAN = cellreader::readText(TXTIT);
    a.LST = cellreader::readText(TXTLST);
    a.CST = cellreader::readText(TXTCST);
    a.TIN = cellreader::readText(TXTTIN);
    a.ENTRY_TY = cellreader::readText(TXTETY);
    return a;
}

void FRMACN::SAVE()
{
    FIELD_DEFAULTS();
    const accounts::Account account = screenAccount();
    const Status saved = db::ownUnit(db::data(), {}, [&](db::Tx& tx) {
        return accounts::saveAccount(tx, working(*this).YearCode, account, m_opened);
    });
    if (!saved) {
        // Nothing was stored, so nothing is handed back; the screen keeps the account.
        if (saved.isRefusal() && saved.reason() == accounts::RefusedName) {
            MessageBox::show(accounts::NameTaken);
            focus(TXTCNAME);
        } else if (saved.isRefusal() && saved.reason() == accounts::RefusedOpeningBalance) {
            MessageBox::show(saved.error(), MessageBox::OkOnly, MessageBox::Critical);
            focus(TXTOPBAL);
        } else {
            MessageBox::show(QStringLiteral("ACCOUNT NOT SAVED: ") + saved.error(), MessageBox::OkOnly,
                             MessageBox::Critical);
        }
        return;
    }
    // Only a new account goes back to the form whose F3 asked for one.
    const accounts::NewAccount made{account.NAME, {account.ADD1, account.ADD2, account.ADD3}, account.LST};
    if (m_opened.isEmpty() && accounts::handBack(m_caller, made)) {
        if (const auto picked = m_picked)
            picked(account.NAME);
        Unload();
        return;
    }
    // The master stays open: it says what it stored, then starts the next account
    // with the keyboard in its name box.
    MessageBox::show(QStringLiteral("ACCOUNT SAVED: %1").arg(account.NAME.trimmed()));
    CLEAR_FIELDS();
    m_opened.clear();
    m_shown = screenAccount();
    focus(TXTCNAME);
}

void FRMACN::DELETE()
{
    // The right to delete is the signed-in user's stored type at this moment.
    if (!rights::may(working(*this).UserName, rights::Step::DeleteAccount).valueOr(false)) {
        MessageBox::show(rights::refusalFor(working(*this).UserName, rights::Step::DeleteAccount));
        return;
    }
    const auto named = accounts::accountNamed(db::data(), working(*this).YearCode, TXTCNAME->text());
    if (!named) {
        MessageBox::show(QStringLiteral(" ERROR ") + named.error());
        return;
    }
    if (!MessageBox::confirm(deletewords::question(QStringLiteral("DELETE FEE RECEIPT"), *named)))
        return;
    const Status removed = db::ownUnit(db::data(), {}, [&](db::Tx& tx) {
        return accounts::deleteAccount(tx, working(*this).YearCode, TXTCNAME->text(), TXTETY->text(), working(*this).UserName);
    });
    if (!removed) {
        if (removed.isRefusal())
            MessageBox::show(removed.error());
        else
            MessageBox::show(QStringLiteral(" ERROR ") + removed.error());
        return;
    }
    MessageBox::show(removed.rows() > 0 ? QStringLiteral("ACCOUNT DELETED SUCCESSFULY") : NotDeleted);
}
