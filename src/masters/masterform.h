#pragma once

#include "common/form/keys/callertag.h"
#include "core/result.h"
#include "db/tx.h"
#include "masters/codes/master_store.h"
#include "platform/forms/form.h"

#include <QColor>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <array>
#include <functional>

namespace masters::search {
struct Found;
}
#include <optional>

class FieldChain;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// What a write of a master came to, for the form to go on with.
struct MasterWritten
{
    // Rows written, changed or removed.
    int rows = 0;
    // A save refused because the table has the name: nothing was written.
    bool nameExists = false;
    // A message to show before the save goes on as usual (a name found elsewhere).
    QString notice;

    static MasterWritten of(int rows, bool nameExists = false, QString notice = {})
    {
        MasterWritten w;
        w.rows = rows;
        w.nameExists = nameExists;
        w.notice = std::move(notice);
        return w;
    }
};

// How a master form reads and writes: the screen gathered into the master's value T,
// the stores that take it inside the unit of work the form opens, and the procedures
// over the boxes. An unset procedure is the template's own.
template <class T>
struct MasterBinding
{
    // The screen as a value; a failure's reason is shown after "ERROR" and nothing is stored.
    std::function<Result<T>()> gather;
    // The writes of SAVE, UPDATE and DELETE; the form commits after them.
    std::function<Result<MasterWritten>(db::Tx&, const T&)> save;
    std::function<Status(db::Tx&, const T&)> update;
    std::function<Status(db::Tx&, const T&)> remove;
    // The name stored under a typed code (the visible code box's look-up).
    std::function<Result<std::optional<QString>>(QSqlDatabase, qint64)> nameOf;
    // In place of nameOf, for a master that shows more than the name: puts the row
    // stored under the code into the boxes; false when no row has it.
    std::function<Result<bool>(QSqlDatabase, qint64)> showCode;
    // The code BILLGEON proposes; unset for a master that proposes none.
    std::function<Result<qint64>(QSqlDatabase)> nextCode;

    std::function<void(const masters::search::Found&)> FILLFIELDS;
    std::function<void()> CLEAR_FIELDS;
    std::function<void()> CLEAR_FIELDS1;
    // -1 to go on, 0 to stop.
    std::function<int()> CHECK_FIELDS;
    // What follows a SAVE that went through.
    std::function<void()> afterSave;
};

// The master form template: a code box and a name box, and the buttons SAVE, UPDATE,
// DELETE, EXIT and FIND in a frame; the proposed next number, the field check, the quit
// question, FIND through the master search and the FILLFIELDS / CLEAR_FIELDS1 families.
// A master is this template configured (captions, places, messages, keys) and bound to
// its value and stores (bind); a master with more boxes adds them and binds the
// procedures that touch them.
class MasterForm : public Form
{
    Q_OBJECT
public:
    struct Config
    {
        QString caption;
        // The word FIND hands the master search; the master then goes by it too.
        CallerTag findTag{};
        QString codeLabel = QStringLiteral("CODE");
        // The code box as its refusals name it, where the caption over it is not
        // codeLabel (a master whose Label1 captions another box); empty: codeLabel.
        QString codeWhat;
        QString nameLabel;
        // A hidden code box cannot be typed into; it holds the proposed or found number.
        bool codeVisible = true;
        // Places in twips; the buttons (Command1 to Command5) in the frame's coordinates.
        QRect label1{480, 480, 1575, 255};
        QRect code{2160, 480, 852, 288};
        QRect label2{480, 1080, 1500, 252};
        QRect name{2160, 1080, 3132, 288};
        QRect frame{1560, 1680, 4452, 732};
        std::array<QRect, 5> buttons{{{120, 240, 852, 372},
                                      {960, 240, 852, 372},
                                      {3480, 240, 852, 372},
                                      {2640, 240, 852, 372},
                                      {1800, 240, 852, 372}}};
        // Size on every activation; the form then goes to the top left corner.
        QSize activeSize{7000, 4000};
        // CHECK_FIELDS: an empty code shows emptyCodeMessage and stops. An empty name
        // (or one of blanks) shows emptyNameMessage, puts the focus in the code box (the
        // name box when the code box is hidden) and stops; without a message an empty
        // name becomes one blank and the action goes on.
        QString emptyCodeMessage = QStringLiteral("Table No is Empty");
        QString emptyNameMessage;
        // A name the master refuses beyond an empty one, checked at the name box's Enter
        // and by CHECK_FIELDS alike: its refusal, or an empty text for a name it takes.
        std::function<QString(const QString&)> nameRefusal;
        // SAVE refuses a name the table has with this message; empty: the name box's
        // caption and the name, said to be in the list already.
        QString duplicateMessage;
        // Said after a SAVE went through, %1 the saved name; empty: the name box's
        // caption, "SAVED:" and the name.
        QString savedMessage;
        bool focusNameAfterDuplicate = false;
        // After a save the next entry starts in the code box, as the first one does when
        // the form opens; false: in the name box.
        bool nextEntryAtCode = false;
        // Esc leaves from the boxes and the buttons (from DELETE only when set), asking
        // over typed work; false: Esc leaves as the window's close does.
        bool escapeQuits = true;
        bool escapeOnDelete = false;
        // Buttons turn RGB(255,204,204) with the focus and RGB(240,240,240) without it.
        bool buttonFocusColours = true;
        QColor boxColour{192, 192, 255};
        QColor buttonColour{224, 224, 224};
        // Tab order by object name; empty keeps the order of creation.
        QStringList tabOrder;
    };

    MasterForm(const char* name, Config config);

    QLabel* Label1;
    QLineEdit* TXTCODE;
    QLabel* Label2;
    QLineEdit* TXTNAME;
    QGroupBox* Frame1;
    QPushButton* Command1; // SAVE
    QPushButton* Command2; // UPDATE
    QPushButton* Command3; // DELETE
    QPushButton* Command4; // EXIT
    QPushButton* Command5; // FIND

    // Called by the master search after a pick: what it picked into the boxes.
    void FILLFIELDS(const masters::search::Found& found);

    const Config& config() const { return m_config; }

    // The texts shown when UPDATE or DELETE found nothing to change.
    static const QString NothingUpdated;
    static const QString NothingDeleted;

protected:
    void Form_Load() override;
    // Takes the word the opening hands (callerWord).
    void Form_Shown() override;
    void Form_Activate() override;
    void Form_Unload() override;

    // The word the master goes by: the one its last opening handed it (a bill's F3), or
    // FIND's own once FIND was used since. A master that hands its save back to the
    // opener reads it after the save.
    CallerTag callerWord() const { return m_caller; }

    // What the load does after the keys are wired: by default proposes the next number.
    virtual void onLoad();
    virtual void wireKeys();

    // Binds the master to its value and stores; each master does so once, when made.
    template <class T>
    void bind(MasterBinding<T> binding);

    void CLEAR_FIELDS();
    void CLEAR_FIELDS1();
    void BILLGEON();
    // -1 to go on, 0 to stop.
    int CHECK_FIELDS();
    void SAVE();
    // A master whose UPDATE or DELETE selects and reports otherwise replaces them.
    virtual void UPDATE();
    virtual void DELETE();
    void FIND();
    // Leaves as the window's close does: asks first when typed work would be lost.
    void EXIT();
    // Esc's leave: the quit question over unsaved typed work, else at once; true when
    // the form was unloaded.
    bool ES_CALL2();

    // The template's field check: an empty code stops, an empty name stops or becomes
    // one blank as configured.
    int checkCodeAndName();
    // Before a SAVE or an UPDATE: the spaces typed around the name go, so that a name
    // held once is not held again with a space before it.
    void trimTypedName();
    // The template's step after a save: clear, propose the next number, focus the name.
    void nextEntry();
    // Something typed into a box since the form opened, a save, a pick or a clearing:
    // the window's close asks the quit question first.
    bool unsaved() const { return m_typed; }
    void markSaved() { m_typed = false; }
    // A choice made by keys outside the boxes (an option) is typed work too.
    void markTyped() { m_typed = true; }
    // How a new row's code is taken: the number BILLGEON proposed gives way to the next
    // free one when another save took it meanwhile; a typed or found number is kept.
    masters::Numbering numberingOf(qint64 code) const;

    // Opens the unit of work, runs the write and commits; nothing stays written on a
    // failure.
    Result<MasterWritten> inTx(const std::function<Result<MasterWritten>(db::Tx&)>& write);

    // "ERROR" followed directly by the database's description.
    void showError(const QString& description);
    // A store's refusal as its own words; any other failure as showError.
    void showFailure(const Status& s);
    // Shows the error, or `done` when rows changed and `nothing` when none did; false
    // on an error.
    bool report(const Result<MasterWritten>& written, const QString& done, const QString& nothing);

    // The Enter chain of the boxes (Enter moves on; on a button it presses it); Esc asks
    // to quit where the configuration says so. A name box the field check refuses empty
    // keeps Enter with that message: an empty name never reaches SAVE.
    FieldChain* chainKeys(const QList<QWidget*>& chain, bool colours = false);
    // Enter presses every other button; Esc on them as configured.
    void buttonKeys();

    QLabel* addLabel(QWidget* parent, const char* name, const QString& text, const QRect& twips);
    QLineEdit* addBox(QWidget* parent, const char* name, const QRect& twips);

    QSqlDatabase database() const;
    int yearCode() const;

    int fmc = 0;
    qint64 GC = 0;

private:
    // The code box as its refusals name it.
    QString codeWhat() const { return m_config.codeWhat.isEmpty() ? m_config.codeLabel : m_config.codeWhat; }
    // A write the screen asked for: the gathered value bound to its store.
    using Write = std::function<Result<MasterWritten>(db::Tx&)>;
    using Gathered = std::function<Result<Write>()>;
    // The binding with its value type set aside.
    struct Bound
    {
        Gathered save, update, remove;
        std::function<Result<std::optional<QString>>(QSqlDatabase, qint64)> nameOf;
        std::function<Result<bool>(QSqlDatabase, qint64)> showCode;
        std::function<Result<qint64>(QSqlDatabase)> nextCode;
        std::function<void(const masters::search::Found&)> fill;
        std::function<void()> clear, clearName, afterSave;
        std::function<int()> check;
    };

    QPushButton* addButton(const char* name, const char* caption, const QRect& twips);
    // A name another entry holds, refused with the master's words; `what` says what
    // was not done.
    void refuseName(const QString& what);
    // What Esc does in the boxes and on the buttons.
    std::function<void()> escapeKey();
    void applyTabOrder();
    QWidget* firstFocus();
    // The code box's LostFocus: the name of the typed number, read when the code changed
    // since it was last read.
    bool codeLookup();
    // Gathers the screen, opens the unit of work, writes and commits.
    Result<MasterWritten> store(const Gathered& step);

    Config m_config;
    Bound m_bound;
    bool m_unloading = false;
    bool m_typed = false;
    // The code box changed (typed, found, cleared or proposed) since its record was last
    // read on leaving it.
    bool m_codeChanged = true;
    CallerTag m_caller{};
};

template <class T>
void MasterForm::bind(MasterBinding<T> b)
{
    const auto readThen = [gather = b.gather](std::function<Result<MasterWritten>(db::Tx&, const T&)> write) {
        return Gathered([gather, write]() -> Result<Write> {
            Result<T> value = gather();
            if (!value)
                return value.status();
            return Write([write, v = std::move(value).value()](db::Tx& tx) { return write(tx, v); });
        });
    };
    const auto counted = [](std::function<Status(db::Tx&, const T&)> write) {
        return [write](db::Tx& tx, const T& v) -> Result<MasterWritten> {
            const Status s = write(tx, v);
            if (!s)
                return s;
            return MasterWritten::of(s.rows());
        };
    };
    m_bound.save = readThen(b.save);
    m_bound.update = readThen(counted(b.update));
    m_bound.remove = readThen(counted(b.remove));
    m_bound.nameOf = b.nameOf;
    m_bound.showCode = b.showCode;
    m_bound.nextCode = b.nextCode;
    m_bound.fill = b.FILLFIELDS;
    m_bound.clear = b.CLEAR_FIELDS;
    m_bound.clearName = b.CLEAR_FIELDS1;
    m_bound.check = b.CHECK_FIELDS;
    m_bound.afterSave = b.afterSave;
}
