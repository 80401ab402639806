#pragma once

#include "common/billload.h"
#include "core/result.h"

#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <optional>

class QLineEdit;
namespace db {
class Tx;
}

// The flow every document screen shares (bills, returns, receipts, vouchers), made
// once and configured per screen by its hooks, in the way a master form is bound to
// its value and stores:
// - the number box and the document it names (billload::ShownDocument): Enter loads the
//   stored document of the typed number, leaving the box without Enter shows the
//   screen's number again, a number another screen handed over is loaded once;
// - the question before unsaved lines go (a load over them, a quit);
// - SAVE and DELETE each in one unit of work: a refusal says what to put right, a
//   failure what was not done, and nothing stays written;
// - the number a save stored under shown in the box, a new document's number proposed.
// The screen keeps its own boxes, keys and layout, and calls these steps from them.
class DocumentScreen : public QObject
{
public:
    // Enter on a number no stored document has: "... NOT FOUND", or the typed number
    // becomes the new document's (the screen is emptied first when it showed a stored one).
    enum class UnknownNumber { NotFound, NewDocument };
    // Leaving the number box without Enter: the box shows the screen's number again, or
    // the number is taken as by Enter.
    enum class LeavingNumber { ShowsAgain, Loads };

    // The screen's own words; an empty text takes the default built from `what`.
    struct Texts
    {
        QString notFound;       // "<WHAT> NOT FOUND"
        QString loadOverUnsaved; // "THE LINES ON THE SCREEN ARE NOT SAVED. LOAD <WHAT> NO. %1 ?"
        QString quitQuestion;   // "DO WANT TO QUIT "
        QString saveQuestion;   // asked Yes/No before a save; empty: none
        QString notSaved;       // "THE <WHAT> WAS NOT SAVED: ", before a failure's reason
        QString savedAs;        // said with the number when a save stored under another one; empty: nothing said
        QString deleteQuestion; // asked Yes/No before a delete, %1 the number; empty: none
        QString notDeleted;     // "THE <WHAT> WAS NOT DELETED: ", before a failure's reason
        QString nothingDeleted; // "NO <WHAT> IS STORED UNDER NO. %1" when a delete found no row; empty: not checked
        QString deleted;        // said after a delete; empty: nothing said
        QString notAuthorised;  // when `mayDelete` says No
        // With the `stored` hook: a number none holds typed over unsaved lines of a loaded
        // document, %1 the number; empty: `notFound`.
        QString notStoredOverUnsaved;
        QString title;          // the title of the delete question and of `deleted`, %1 the number; empty: none
    };

    struct Hooks
    {
        QString what; // "BILL", "RETURN", "VOUCHER": named in the questions and messages
        Texts texts = {};
        UnknownNumber unknownNumber = UnknownNumber::NotFound;
        LeavingNumber leavingNumber = LeavingNumber::ShowsAgain;
        // Enter in the number box and leaving it run numberEntered and numberLeft; a
        // screen whose box does more calls them from its own keys instead.
        bool wiresNumberBox = true;
        // A store's failures already say what was not done: only a failed unit of work
        // gets `notSaved` / `notDeleted` before its reason.
        bool storeNamesFailures = false;

        // The stored document of that number onto the screen; false when none is stored
        // under it. The hook calls shownLoaded() once the screen shows it.
        std::function<Result<bool>(qint64)> load;
        // Lines typed since the last load or save.
        std::function<bool()> unsaved;
        // The screen emptied for a new document.
        std::function<void()> clear;
        // Where Enter in the number box goes on to (the date, as a rule).
        std::function<void()> numberDone;

        // Checks of the screen before a save; false after saying why (and placing the focus).
        std::function<bool()> maySave;
        // The screen read into the form's value; a refusal says what to put right.
        std::function<Status()> gather;
        // The gathered document stored in the unit of work; the number it was stored under.
        std::function<Result<qint64>(db::Tx&, billnumber::LoadedFrom)> save;
        // After a refused or failed save was said: where the focus goes (by the status).
        std::function<void(const Status&)> notSaved;
        // After No to the save question.
        std::function<void()> saveDeclined;
        // After the save was committed: the print question, the next document.
        std::function<void(qint64)> saved;

        // The signed-in user's right to delete, read now; unset: everyone may.
        std::function<Result<bool>()> mayDelete;
        // The stored document of that number removed in the unit of work.
        std::function<Status(db::Tx&, qint64)> remove;
        // After the delete was committed: the next document.
        std::function<void()> removed;

        // The connection the units of work open on; unset: the program's data.
        std::function<QSqlDatabase()> database;

        // Whether a document is stored under that number, read before the question about
        // unsaved lines; unset: the question comes before every load. When set, the
        // question is asked only where a stored document would take the lines' place: a
        // number none holds leaves them on the screen (a new document takes the number, a
        // loaded one stays and `notStoredOverUnsaved` is said). A refusal (the number
        // belongs to documents of another kind) is said as it stands.
        std::function<Result<bool>(qint64)> stored;
        // Enter on the number of the document on the screen reads its stored document
        // again (asking first over unsaved lines); unset: Enter there only moves on.
        bool enterRereads = false;
        // Enter on a blank box, nothing unsaved, empties the screen for a new document
        // whose number is still to be typed; unset: the box shows the screen's number
        // again.
        bool blankIsNew = false;
        // The quit question is asked even when nothing on the screen is unsaved.
        bool quitAlwaysAsks = false;
        // The other screen's own mark that it handed a number over (an opened-from-list
        // flag), read and spent by the hook each time the screen is activated. While it
        // is set the box's number is loaded even when it names the document on the
        // screen: a number written over the same number changes nothing the box sees,
        // and the clerk asked for the stored document again. Unset: only a changed box
        // text is a hand-over.
        std::function<bool()> handOverMarked;
        // A number another screen writes into the box is loaded as it is written, not
        // when the screen is next activated (the writer may show a screen that is
        // already the active one). Still taken once, and never on the screen's own writes.
        bool takesHandOverAtOnce = false;
        // Checked before the unsaved question: a number whose document this screen cannot
        // load (none stored, another kind's, unreadable) says why and nothing is asked.
        // Unset: every number goes on to the question.
        std::function<Status(qint64)> mayLoad;
        // A refused save the clerk may overrule (a number already stored, to be replaced):
        // the refusal is asked Yes/No, and Yes stores again through `saveOverruling` in a
        // unit of work of its own; No saves nothing and says nothing more.
        std::function<bool(const Status&)> mayOverrule;
        std::function<Result<qint64>(db::Tx&, billnumber::LoadedFrom)> saveOverruling;
    };

    // Another change of the loaded document than DELETE (CANCEL): DELETE's steps (the
    // right, the nothing-loaded message, the question, one unit of work, the done
    // message) with its own right, words and store in place of DELETE's.
    struct Change
    {
        std::function<Result<bool>()> may; // unset: everyone may
        QString notAuthorised;
        QString question;       // Yes/No, %1 the number; empty: none
        QString notDone;        // before a failure's reason; empty: "THE <WHAT> WAS NOT CHANGED: "
        QString nothingChanged; // %1 the number, when the store changed no row; empty: not checked
        QString done;           // said after; empty: nothing said
        std::function<Status(db::Tx&, qint64)> act;
        std::function<void()> after;
    };

    DocumentScreen(QLineEdit* numberBox, Hooks hooks);

    // The number box.
    // Enter: the typed number's stored document after the unsaved question; a text that
    // is not wholly a number names no document.
    void numberEntered();
    // Left without Enter.
    void numberLeft();
    // The stored document of that number onto the screen, asking before unsaved lines
    // go; false when it was not loaded (the box shows the screen's number again).
    bool loadNumber(qint64 number);
    // A number another screen wrote into the box since the last call, loaded once.
    // Screens call this when they are activated.
    bool takeHandOver();

    // A new document under the proposed number; the box shows it.
    void showNew(qint64 proposed);
    void showNewText(const QString& proposed);
    // The screen shows the stored document of that number (the load hook calls this).
    void shownLoaded(qint64 number, bool cancelled = false);
    // Writes the box without its being taken for a hand-over.
    void put(const QString& text);

    const billload::ShownDocument& shown() const { return m_doc; }
    QLineEdit* numberBox() const { return m_box; }

    // SAVE: the checks, the question, the gathering and the store in one unit of work;
    // true when the document was stored.
    bool save();
    // DELETE of the loaded document: the right, the question, the unit of work; true
    // when it was removed.
    bool remove();
    // Whether what the screen holds may go: nothing unsaved, or the clerk said Yes to
    // the quit question.
    bool mayQuit() const;
    // The change of the loaded document; true when it was committed.
    bool change(const Change& c);

private:
    QString text(const QString& own, const QString& fallback) const;
    void restoreBox();
    QSqlDatabase database() const;
    // A refusal as it stands, a failure after `prefix`.
    void sayNotDone(const Status& s, const QString& prefix) const;
    // With the `stored` hook: the load decided before the unsaved question (true loaded
    // or taken, false kept), or nothing when the load goes on as without it.
    std::optional<bool> loadOnlyOverStored(qint64 number, const QString& typed);
    // Enter as `enterRereads` and `blankIsNew` take it; false when neither applies.
    bool enteredAsConfigured(const QString& typed);

    QLineEdit* m_box;
    Hooks m_hooks;
    billload::ShownDocument m_doc;
    bool m_writing = false;
    std::optional<qint64> m_handed;

public:
    // A box that loads from more than one key, each with its own words for a number no
    // stored document has: loadNumber and takeHandOver saying `notFound` instead.
    bool loadNumber(qint64 number, const QString& notFound);
    bool takeHandOver(const QString& notFound);
    // The number handed over and not yet taken.
    std::optional<qint64> handedOver() const { return m_handed; }
    // A change of the loaded document as a whole other than DELETE (a bill marked
    // cancelled): DELETE's flow (the right, the question, the unit of work, the
    // `removed` hook) with its own words and its own step.
    bool remove(const Texts& texts, const std::function<Status(db::Tx&, qint64)>& step);
    // A change of the loaded document as a whole besides DELETE (a cancel that keeps its
    // rows): nothing loaded is said first, then the right, the question, one unit of work.
    struct WholeChange
    {
        QString what;                          // named when nothing is loaded
        std::function<Result<bool>()> allowed; // the signed-in user's right, read now; unset: everyone may
        QString notAuthorised;
        QString question;                      // asked Yes/No, %1 the number; empty: none
        QString notDone;                       // before a failure's reason; empty: the reason as it stands
        std::function<Status(db::Tx&, qint64)> step;
        QString done;                          // said after the commit; empty: nothing said
    };
    // True when the change was stored.
    bool changeWhole(const WholeChange& change);
    // As mayQuit(), asked with another question (a NEW that empties the screen).
    bool mayQuit(const QString& question) const;
};
