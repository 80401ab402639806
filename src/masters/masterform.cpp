#include "masters/masterform.h"

#include "common/form/keys/fieldchain.h"
#include "common/form/keys/formworking.h"
#include "common/grid/cellreader.h"
#include "common/form/dialogs/quitprompt.h"
#include "db/database.h"
#include "masters/frmfind.h"
#include "masters/search_store.h"
#include "platform/forms/events.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolTip>

const QString MasterForm::NothingUpdated = QStringLiteral("NOTHING UPDATED: NO SUCH ENTRY");
const QString MasterForm::NothingDeleted = QStringLiteral("NOTHING DELETED: NO SUCH ENTRY");

namespace {

// The application-workspace colour of the masters' forms, frames and labels.
const QColor Workspace(171, 171, 171);

QRect place(const QRect& twips) { return twips::rect(twips.x(), twips.y(), twips.width(), twips.height()); }

// Where a form stands on the screen, in twips.
QPoint screenTwips(const Form* form)
{
    const QWidget* w = form->subWindow() ? static_cast<const QWidget*>(form->subWindow()) : form;
    const QPoint p = w->isWindow() ? w->frameGeometry().topLeft() : w->mapToGlobal(QPoint(0, 0));
    return {twips::fromPixels(p.x()), twips::fromPixels(p.y())};
}

} // namespace

MasterForm::MasterForm(const char* name, Config config)
    : Form(QString::fromLatin1(name), Kind::TopLevel), m_config(std::move(config))
{
    setWindowTitle(m_config.caption);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setBackColor(Workspace);
    Label1 = addLabel(this, "Label1", m_config.codeLabel, m_config.label1);
    TXTCODE = addBox(this, "TXTCODE", m_config.code);
    cellreader::marksText(TXTCODE, cellreader::Plain::Code);
    Label2 = addLabel(this, "Label2", m_config.nameLabel, m_config.label2);
    TXTNAME = addBox(this, "TXTNAME", m_config.name);
    cellreader::marksText(TXTNAME, cellreader::Plain::Text);
    Label1->setVisible(m_config.codeVisible);
    TXTCODE->setVisible(m_config.codeVisible);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(place(m_config.frame));
    Command1 = addButton("Command1", "SAVE", m_config.buttons[0]);
    Command2 = addButton("Command2", "UPDATE", m_config.buttons[1]);
    Command3 = addButton("Command3", "DELETE", m_config.buttons[2]);
    Command4 = addButton("Command4", "EXIT", m_config.buttons[3]);
    Command5 = addButton("Command5", "FIND", m_config.buttons[4]);
    connect(Command1, &QPushButton::clicked, this, [this] { SAVE(); });
    connect(Command2, &QPushButton::clicked, this, [this] { UPDATE(); });
    connect(Command3, &QPushButton::clicked, this, [this] { DELETE(); });
    connect(Command4, &QPushButton::clicked, this, [this] { EXIT(); });
    connect(Command5, &QPushButton::clicked, this, [this] { FIND(); });
    events::onLostFocusCheck(TXTCODE, [this] { return codeLookup(); });
    connect(TXTCODE, &QLineEdit::textChanged, this, [this] { m_codeChanged = true; });
    connect(TXTCODE, &QLineEdit::textEdited, this, [this] { m_codeChanged = true; });
}

QLabel* MasterForm::addLabel(QWidget* parent, const char* name, const QString& text, const QRect& twips)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(place(twips));
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QToolTip::palette().color(QPalette::ToolTipBase));
    l->setPalette(p);
    return l;
}

QLineEdit* MasterForm::addBox(QWidget* parent, const char* name, const QRect& twips)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(place(twips));
    events::setBackColor(box, m_config.boxColour);
    return box;
}

QPushButton* MasterForm::addButton(const char* name, const char* caption, const QRect& twips)
{
    auto* b = new QPushButton(QLatin1String(caption), Frame1);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(place(twips));
    events::setBackColor(b, m_config.buttonColour);
    if (m_config.buttonFocusColours)
        events::focusColours(b, QColor(255, 204, 204), QColor(240, 240, 240));
    return b;
}

void MasterForm::applyTabOrder()
{
    QWidget* previous = nullptr;
    for (const QString& name : m_config.tabOrder) {
        auto* w = findChild<QWidget*>(name);
        if (w && previous)
            setTabOrder(previous, w);
        if (w)
            previous = w;
    }
}

QSqlDatabase MasterForm::database() const { return db::data(); }

int MasterForm::yearCode() const { return working(*this).YearCode; }

void MasterForm::Form_Load()
{
    fmc = -1;
    applyTabOrder();
    wireKeys();
    onLoad();
    // The first box comes up selected: a code typed replaces the proposed one, never
    // joins it ("1" and "ADVANCE" typed make no "1ADVANCE").
    if (QWidget* w = firstFocus()) {
        w->setFocus();
        if (auto* box = qobject_cast<QLineEdit*>(w))
            box->selectAll();
    }
    // Every box of the master, its own and those the master adds: typing into any of
    // them is work the window's close asks about.
    for (QLineEdit* box : findChildren<QLineEdit*>())
        connect(box, &QLineEdit::textEdited, this, [this] { m_typed = true; });
    setQuitQuestion([this] { return !m_typed || quitprompt::ask(); });
}

void MasterForm::onLoad() { BILLGEON(); }

QWidget* MasterForm::firstFocus() { return m_config.codeVisible ? TXTCODE : TXTNAME; }

void MasterForm::Form_Shown() { m_caller = handOver().caller; }

void MasterForm::Form_Activate() { setTwipsGeometry(1, 1, m_config.activeSize.width(), m_config.activeSize.height()); }

void MasterForm::Form_Unload()
{
    m_unloading = true;
    fmc = 0;
}

void MasterForm::wireKeys()
{
    chainKeys({TXTCODE, TXTNAME, Command1});
    buttonKeys();
}

std::function<void()> MasterForm::escapeKey()
{
    if (m_config.escapeQuits)
        return [this] { ES_CALL2(); };
    // A master whose own Esc asks nothing still leaves by it, as its window's close
    // does: the quit question comes only when typed work would be lost.
    return [this] { tryQuit(); };
}

FieldChain* MasterForm::chainKeys(const QList<QWidget*>& chain, bool colours)
{
    FieldChain::Options o;
    o.colours = colours;
    o.escape = escapeKey();
    auto* fields = new FieldChain(this, chain, o);
    if ((!m_config.emptyNameMessage.isEmpty() || m_config.nameRefusal) && chain.contains(TXTNAME))
        fields->setEnterCheck(TXTNAME, [this] {
            QString refusal;
            if (TXTNAME->text().trimmed().isEmpty())
                refusal = m_config.emptyNameMessage;
            else if (m_config.nameRefusal)
                refusal = m_config.nameRefusal(TXTNAME->text());
            if (refusal.isEmpty())
                return true;
            MessageBox::show(refusal);
            TXTNAME->setFocus();
            return false;
        });
    return fields;
}

void MasterForm::buttonKeys()
{
    FieldChain::Options quits;
    quits.colours = false;
    quits.escape = escapeKey();
    FieldChain::Options stays = quits;
    // Esc on DELETE does nothing there: taken, it never reaches the form's own close.
    if (m_config.escapeQuits && !m_config.escapeOnDelete)
        stays.escape = [] {};
    // SAVE may stand in the chain of the boxes too; whichever is wired first acts.
    new FieldChain(this, {Command1, Command2, Command4, Command5}, quits);
    new FieldChain(this, {Command3}, stays);
}

void MasterForm::FILLFIELDS(const masters::search::Found& found)
{
    m_typed = false;
    if (m_bound.fill) {
        m_bound.fill(found);
        return;
    }
    TXTCODE->setText(found.code);
    TXTNAME->setText(found.name);
}

void MasterForm::CLEAR_FIELDS()
{
    if (m_bound.clear) {
        m_bound.clear();
        return;
    }
    TXTCODE->clear();
    TXTNAME->clear();
}

void MasterForm::CLEAR_FIELDS1()
{
    if (m_bound.clearName)
        m_bound.clearName();
    else
        TXTNAME->clear();
}

void MasterForm::BILLGEON()
{
    if (!m_bound.nextCode)
        return;
    // Only proposed: a table that cannot be read proposes 1, and the save takes the next
    // free number when this one was taken meanwhile.
    GC = m_bound.nextCode(database()).valueOr(1);
    TXTCODE->setText(QString::number(GC));
}

masters::Numbering MasterForm::numberingOf(qint64 code) const
{
    return m_bound.nextCode && code == GC ? masters::Numbering::NextWhenTaken : masters::Numbering::AsGiven;
}

int MasterForm::CHECK_FIELDS() { return m_bound.check ? m_bound.check() : checkCodeAndName(); }

int MasterForm::checkCodeAndName()
{
    if (TXTCODE->text().isEmpty()) {
        MessageBox::show(m_config.emptyCodeMessage);
        // A hidden code box cannot take the focus; it stays where it was.
        if (TXTCODE->isVisibleTo(this))
            TXTCODE->setFocus();
        return 0;
    }
    if (m_config.emptyNameMessage.isEmpty()) {
        if (TXTNAME->text().isEmpty())
            TXTNAME->setText(QStringLiteral(" "));
        return -1;
    }
    // A master that refuses an empty name refuses one of blanks alike.
    if (TXTNAME->text().trimmed().isEmpty()) {
        MessageBox::show(m_config.emptyNameMessage);
        // With the code box hidden the keyboard goes back to the name it refused.
        (TXTCODE->isVisibleTo(this) ? TXTCODE : TXTNAME)->setFocus();
        return 0;
    }
    if (const QString refusal = m_config.nameRefusal ? m_config.nameRefusal(TXTNAME->text()) : QString();
        !refusal.isEmpty()) {
        MessageBox::show(refusal);
        TXTNAME->setFocus();
        return 0;
    }
    return -1;
}

void MasterForm::showError(const QString& description)
{
    MessageBox::show(QStringLiteral("ERROR") + description);
}

void MasterForm::showFailure(const Status& s)
{
    // A store's refusal is in the clerk's words, the same a box's Enter says: only a
    // failure of the database is an "ERROR".
    if (s.isRefusal())
        MessageBox::show(s.error(), MessageBox::OkOnly, MessageBox::Exclamation);
    else
        showError(s.error());
}

bool MasterForm::report(const Result<MasterWritten>& written, const QString& done, const QString& nothing)
{
    if (!written) {
        showFailure(written.status());
        return false;
    }
    MessageBox::show(written->rows > 0 ? done : nothing);
    return true;
}

Result<MasterWritten> MasterForm::store(const Gathered& step)
{
    if (!step)
        return MasterWritten{};
    const Result<Write> write = step();
    if (!write)
        return write.status();
    return inTx(*write);
}

Result<MasterWritten> MasterForm::inTx(const std::function<Result<MasterWritten>(db::Tx&)>& write)
{
    db::Tx tx(database());
    if (!tx.ok())
        return tx.status();
    const Result<MasterWritten> written = write(tx);
    if (!written)
        return written;
    if (const Status committed = tx.commit(); !committed)
        return committed;
    return written;
}

void MasterForm::trimTypedName()
{
    // Every list that offers the names shows " TABLE 1" as it shows "TABLE 1", and the
    // bills find an entry by the name as the clerk types it, so the two would be one
    // entry held twice. A name of blanks only is left as typed: a blank is a value.
    const QString typed = TXTNAME->text();
    const QString name = typed.trimmed();
    if (!name.isEmpty() && name != typed)
        TXTNAME->setText(name);
}

void MasterForm::SAVE()
{
    trimTypedName();
    if (CHECK_FIELDS() != -1)
        return;
    const Result<MasterWritten> written = store(m_bound.save);
    if (!written) {
        // Nothing was written: the boxes keep their text and no number is proposed.
        showFailure(written.status());
        return;
    }
    if (written->nameExists) {
        refuseName(QStringLiteral("IT WAS NOT SAVED AGAIN"));
        return;
    }
    if (!written->notice.isEmpty())
        MessageBox::show(written->notice);
    m_typed = false;
    const QString name = TXTNAME->text().trimmed();
    // A save that found the entry stored already wrote nothing and says so itself.
    if (written->rows > 0)
        MessageBox::show(m_config.savedMessage.isEmpty() ? QStringLiteral("%1 SAVED: %2").arg(m_config.nameLabel, name)
                                                     : m_config.savedMessage.arg(name));
    if (m_bound.afterSave)
        m_bound.afterSave();
    else
        nextEntry();
}

void MasterForm::nextEntry()
{
    // The next record starts empty: every box the master clears, the next number
    // proposed, the keyboard in the name box (or the code box, where an entry starts).
    CLEAR_FIELDS();
    BILLGEON();
    m_typed = false;
    (m_config.nextEntryAtCode && TXTCODE->isVisibleTo(this) ? TXTCODE : TXTNAME)->setFocus();
}

void MasterForm::refuseName(const QString& what)
{
    // A master holds each name once: a second entry of a name would be listed twice in
    // every pick list that offers it.
    MessageBox::show(m_config.duplicateMessage.isEmpty()
                         ? QStringLiteral("%1 \"%2\" IS IN THE LIST ALREADY: %3")
                               .arg(m_config.nameLabel, TXTNAME->text().trimmed(), what)
                         : m_config.duplicateMessage);
    if (m_config.focusNameAfterDuplicate)
        TXTNAME->setFocus();
}

void MasterForm::UPDATE()
{
    trimTypedName();
    if (CHECK_FIELDS() != -1)
        return;
    const Result<MasterWritten> written = store(m_bound.update);
    if (!written && written.status().isRefusal() && written.status().reason() == masters::NameTaken) {
        // Nothing was written: the screen keeps the entry for another name.
        refuseName(QStringLiteral("THE ENTRY WAS NOT RENAMED"));
        return;
    }
    if (!report(written, QStringLiteral("DATA UPDATED"), NothingUpdated))
        return;
    m_typed = false;
    CLEAR_FIELDS();
    BILLGEON();
}

void MasterForm::DELETE()
{
    if (CHECK_FIELDS() != -1)
        return;
    // No question is asked before a delete.
    if (!report(store(m_bound.remove), QStringLiteral("DATA DELETED"), NothingDeleted))
        return;
    m_typed = false;
    CLEAR_FIELDS();
    BILLGEON();
}

bool MasterForm::codeLookup()
{
    if (m_unloading || !TXTCODE->isVisibleTo(this) || (!m_bound.nameOf && !m_bound.showCode))
        return true;
    const Result<qint64> code = masters::parseCode(TXTCODE->text());
    if (!code) {
        // The refusal names the box; a typed text that is no code keeps the keyboard
        // in the box to be put right. A text that is no number at all is most often a
        // name typed in the box the master opens on: the clerk is told where it goes.
        const QString typed = TXTCODE->text().trimmed();
        bool digits = false;
        typed.toLongLong(&digits);
        if (!digits && !typed.isEmpty() && !m_config.nameLabel.trimmed().isEmpty())
            MessageBox::show(QStringLiteral("%1 \"%2\" IS NOT A CODE: A CODE IS A NUMBER, "
                                            "AND THE NAME GOES IN %3")
                                 .arg(codeWhat().trimmed(), typed, m_config.nameLabel.trimmed()),
                             MessageBox::OkOnly, MessageBox::Exclamation);
        else
            showError(QStringLiteral(":") + codeWhat() + QLatin1Char(' ') + code.error());
        if (TXTCODE->text().trimmed().isEmpty())
            return true;
        TXTCODE->setFocus(Qt::OtherFocusReason);
        TXTCODE->selectAll();
        return false;
    }
    // The record of a code is read once: the keys passing the code box again (Tab round
    // the form) leave what the clerk typed since in the other boxes.
    if (!m_codeChanged)
        return true;
    m_codeChanged = false;
    if (m_bound.showCode) {
        const Result<bool> shown = m_bound.showCode(database(), *code);
        if (!shown)
            showError(shown.error());
        else if (!*shown)
            CLEAR_FIELDS1();
        return true;
    }
    const Result<std::optional<QString>> name = m_bound.nameOf(database(), *code);
    if (!name) {
        showError(name.error());
        return true;
    }
    if (*name)
        TXTNAME->setText(**name);
    else
        CLEAR_FIELDS1();
    return true;
}

void MasterForm::FIND()
{
    // The master goes by FIND's word from now on: a master that hands back after its
    // save hands nothing back once FIND was used.
    m_caller = m_config.findTag;
    const HandOver handOver{.caller = m_config.findTag};
    auto* find = forms().get<FRMFIND>(handOver);
    if (!find)
        return;
    find->setTwipsSize(3600, 3600);
    forms().show<FRMFIND>(handOver);
    const QPoint at = screenTwips(this);
    find->setTwipsGeometry(at.x() + 4000, at.y() + 900, 7000, 5000);
}

void MasterForm::EXIT()
{
    // A half-typed entry is not dropped without the question the window's close asks.
    if (tryQuit())
        fmc = 0;
}

bool MasterForm::ES_CALL2()
{
    // The question guards typed work only: after a SAVE, an UPDATE, a DELETE or a pick,
    // with nothing typed since, Esc leaves at once.
    if (m_typed && !quitprompt::ask())
        return false;
    Unload();
    return true;
}
