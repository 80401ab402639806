#pragma once

#include "common/document/billload.h"
#include "common/document/deletewords.h"
#include "core/result.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class QLineEdit;
namespace db {
class Tx;
}
namespace rights {
enum class Step;
}

// The flow every document screen shares (bills, returns, receipts, vouchers), made
// once and configured per screen by its hooks, in the way a master form is bound to
// its value and stores:
// - the number box and the document it names (billload::ShownDocument): Enter loads the
//   stored document of the typed number, leaving the box without Enter shows the
//   screen's number again, a number another screen handed over is loaded once;
// - the question before unsaved lines go (a load over them, a quit);
// - SAVE, and DELETE or another change of the whole document (a cancel), each in one
//   unit of work: a refusal says what to put right, a failure what was not done, and
//   nothing stays written;
// - the number a save stored under shown in the box, a new document's number proposed.
// The screen keeps its own boxes, keys and layout, and calls these steps from them.
// The flow is compiled once, in documentscreen.cpp; DocumentScreen<Doc> below adds the
// typed part: the document read from the screen, stored and handed on, held for one SAVE.
class DocumentFlow : public QObject
{
public:
    // Enter on a number no stored document has: "... NOT FOUND", or the typed number
    // becomes the new document's (the screen is emptied first when it showed a stored one).
    enum class UnknownNumber { NotFound, NewDocument };
    // Leaving the number box without Enter: the box shows the screen's number again, or
    // the number is taken as by Enter.
    enum class LeavingNumber { ShowsAgain, Loads };
    // The date of a new document (with the `showDate` hook): the proposed day on every new
    // document, or the proposed day unless the clerk typed a date on the new document
    // before it, which then stands for his next new ones (a run of back-dated entries).
    // A stored document's date never passes to a new one.
    enum class NewDate { Proposed, KeepsTyped };

    // The screen's own words; an empty text takes the default built from `what`.
    struct Texts
    {
        // Number box and load.
        QString notFound;        // "<WHAT> NOT FOUND"
        QString loadOverUnsaved; // "THE LINES ON THE SCREEN ARE NOT SAVED. LOAD <WHAT> NO. %1 ?"
        // With the `stored` hook: a number none holds typed over unsaved lines of a loaded
        // document, %1 the number; empty: `notFound`.
        QString notStoredOverUnsaved;
        // With `nextNumber`: a typed number that is not the next one, asked before a new
        // document takes it, %1 the typed number, %2 the next;
        // "<WHAT> NO. %1 IS NOT THE NEXT NUMBER (%2). START A NEW <WHAT> UNDER NO. %1 ?"
        QString notNextQuestion;
        QString quitQuestion;    // "DO WANT TO QUIT "
        // Save.
        QString saveQuestion;    // asked Yes/No before a save; empty: none
        // Asked Yes/No, No the default, before a stored document the screen loaded is
        // saved again, %1 its number, where a box's Enter saves: a stray key does not
        // change a stored document unasked. Empty: none.
        QString loadedSaveQuestion;
        QString notSaved;        // "THE <WHAT> WAS NOT SAVED: ", before a failure's reason
        // Said with the number when a new document was stored under another number than
        // its box's (another desk took that one meanwhile): "THE <WHAT> WAS SAVED AS <WHAT> NO. "
        QString savedAs;
        // Delete.
        QString notAuthorised;   // when `mayDelete` says No
        QString deleteQuestion;  // asked Yes/No before a delete, %1 the number; empty: none
        // The question's words before its noun ("ARE YOU SURE TO DELETE"): with
        // `deleteNamed`, the named document follows them in the noun's place; empty: the
        // named document goes on a line under the whole question.
        QString deleteLead;
        QString notDeleted;      // "THE <WHAT> WAS NOT DELETED: ", before a failure's reason
        QString nothingDeleted;  // "NO <WHAT> IS STORED UNDER NO. %1" when a delete found no row; empty: not checked
        QString deleted;         // said after a delete (%1: its number); empty: nothing said
    };

    struct Hooks
    {
        QString what; // "BILL", "RETURN", "VOUCHER": named in the questions and messages
        Texts texts = {};
        // A store's failures already say what was not done: only a failed unit of work
        // gets `notSaved` / `notDeleted` (a change's `notDone`) before its reason.
        bool storeNamesFailures = false;

        // The number box.
        UnknownNumber unknownNumber = UnknownNumber::NotFound;
        LeavingNumber leavingNumber = LeavingNumber::ShowsAgain;
        // Enter in the number box and leaving it run numberEntered and numberLeft; a
        // screen whose box does more calls them from its own keys instead.
        bool wiresNumberBox = true;
        // The largest number the document's number column holds; 0: the largest any
        // document number column holds (a 32-bit whole number). A larger number typed
        // into the box names no document and cannot be a new one's: it is refused there
        // in the clerk's words, the box shows the screen's number again and keeps the
        // keyboard.
        qint64 largestNumber = 0;
        // Enter on the number of the document on the screen reads its stored document
        // again (asking first over unsaved lines); unset: Enter there only moves on.
        bool enterRereads = false;
        // Enter on a blank box, nothing unsaved, empties the screen for a new document
        // whose number is still to be typed; unset: the box shows the screen's number
        // again.
        bool blankIsNew = false;
        // Where Enter in the number box goes on to (the date, as a rule).
        std::function<void()> numberDone;
        // The mark that another screen handed a number over (the screen was opened for a
        // stored document from a list), read and spent by the hook each time the screen
        // is activated. While it
        // is set the box's number is loaded even when it names the document on the
        // screen: a number written over the same number changes nothing the box sees,
        // and the clerk asked for the stored document again. Unset: only a changed box
        // text is a hand-over.
        std::function<bool()> handOverMarked;
        // A number another screen writes into the box is loaded as it is written, not
        // when the screen is next activated (the writer may show a screen that is
        // already the active one). Still taken once, and never on the screen's own writes.
        bool takesHandOverAtOnce = false;

        // Load, and the question before unsaved lines go.
        // Whether that number names a document this screen can load, read before the
        // question about unsaved lines; unset: the question comes before every load.
        // A refusal or failure (another kind's number, none stored where the screen
        // opens stored documents only, unreadable) is said as it stands and nothing is
        // asked. False (none stored under it) asks nothing either when lines are unsaved:
        // they stay on the screen (a new document takes the number, a loaded one stays
        // and `notStoredOverUnsaved` is said). True goes on to the question and the load.
        std::function<Result<bool>(qint64)> stored;
        // With UnknownNumber::NewDocument: the number a new document takes next. A typed
        // number none holds that is not it is asked about (`notNextQuestion`, No the
        // default) before a new document takes it, for every later number follows the
        // highest; No shows the screen's number again. Unset: any number is taken.
        std::function<Result<qint64>()> nextNumber;
        // The stored document of that number onto the screen; false when none is stored
        // under it. The hook calls shownLoaded() once the screen shows it.
        std::function<Result<bool>(qint64)> load;
        // The stored mark of the document of that number (docguard::storedMark), taken
        // whenever the screen shows it loaded or saved and handed to the store with the
        // number, which then refuses to write over a change made at another desk in
        // between; unset: the store is handed the number alone.
        std::function<Result<QByteArray>(qint64)> storedMark;
        // Lines typed since the last load or save.
        std::function<bool()> unsaved;
        // What the load's question names (the lines, typed since the last load or save),
        // where the screen counts more as unsaved work for the quit question than the
        // lines the load would replace; unset: `unsaved`.
        std::function<bool()> linesUnsaved;
        // The screen emptied for a new document.
        std::function<void()> clear;
        // The quit question is asked even when nothing on the screen is unsaved.
        bool quitAlwaysAsks = false;

        // Save.
        // Checks of the screen before a save; false after saying why (and placing the focus).
        std::function<bool()> maySave;
        // After No to the save question.
        std::function<void()> saveDeclined;
        // A refused save the clerk may overrule (a number already stored, to be replaced):
        // the refusal is asked Yes/No, and Yes stores again through the document's
        // `saveOverruling` in a unit of work of its own; No saves nothing and says nothing
        // more.
        std::function<bool(const Status&)> mayOverrule;
        // The document's date box: a refused date (docguard::RefusedDocumentDate) puts the
        // keyboard back there, whatever box asked for the save; a date typed over the one
        // shown is unsaved work the quit question asks about, as unsaved lines are.
        QWidget* dateBox = nullptr;
        // Writes a new document's date into the date box: each new document the screen
        // shows (showNew) gets the working year's proposed day (datecheck::proposedDay),
        // as `newDate` says. Unset: the screen dates its new documents itself.
        std::function<void(const QDate&)> showDate;
        NewDate newDate = NewDate::KeepsTyped;
        // Boxes a new document keeps the clerk's own typing in (a sign he sets for a run
        // of documents): each new document the screen shows (showNew) writes into each
        // the text the clerk last typed there, on any document, else the text it held
        // when the flow was made. A text the screen wrote for a loaded document is not
        // his typing and never passes to a new one.
        QList<QLineEdit*> keepsTyped;
        // After a refused or failed save was said: where the focus goes (by the status).
        std::function<void(const Status&)> notSaved;

        // Delete.
        // The signed-in user's right to delete, read now; unset: everyone may.
        std::function<Result<bool>()> mayDelete;
        // The step of the rights table that right is: a No says `notAuthorised` and then
        // who may, as every refusal of the table words it (rights::refusalFor); unset:
        // `notAuthorised` alone.
        std::optional<rights::Step> deleteRight;
        // What the stored document of that number is, named under the delete question
        // (deletewords); unset: the question alone.
        std::function<Result<deletewords::Named>(qint64)> deleteNamed;
        // The stored document of that number removed in the unit of work.
        std::function<Status(db::Tx&, qint64)> remove;
        // Whether a delete posts in the working year (its books, stock or registers):
        // refused, before its question, once the year is over (docguard::checkYearOpen).
        // False for documents that run across the years (kitchen orders).
        bool postsInTheYear = true;
        // After the delete was committed: the next document.
        std::function<void()> removed;
    };

    // A change of the loaded document as a whole in one unit of work: DELETE (deletion()
    // builds it from the hooks), or another such as a cancel with its own right, words
    // and step. Each default keeps DELETE's way (the right read first, a failure said
    // after `notDone`); a change that goes otherwise says so in its fields.
    struct Change
    {
        std::function<Result<bool>()> may; // the signed-in user's right, read now; unset: everyone may
        QString notAuthorised;             // when `may` says No
        // The step of the rights table `may` reads: `notAuthorised` is followed by who may.
        std::optional<rights::Step> right;
        QString question;                  // asked Yes/No, %1 the number; empty: none
        // What the change acts on, named under the question, read as it is asked; a
        // failure is said and nothing is asked or changed. Unset: the question alone.
        std::function<Result<deletewords::Named>(qint64)> named;
        QString lead;                      // the question's words the named document follows (deletewords)
        QString title;                     // of the question and of `done`, %1 the number; empty: none
        QString notDone;                   // before a failure's reason; empty: "THE <WHAT> WAS NOT CHANGED: "
        // A failure is said as its reason alone, without `notDone`.
        bool reasonAlone = false;
        QString nothingChanged; // %1 the number, when the step changed no row; empty: not checked
        QString done;           // said after the commit; empty: nothing said
        std::function<Status(db::Tx&, qint64)> act;
        std::function<void()> after; // after the commit and `done`
        // Nothing loaded is said before the right is read (the right is not asked for
        // nothing); unset: the right first.
        bool nothingLoadedFirst = false;
        // The change posts in the working year: once the year is over it is refused
        // before its question, as its store refuses it. False for a change that posts
        // nothing (an admission's delete) or acts on documents that run across the years.
        bool postsInTheYear = true;
    };

    DocumentFlow(QLineEdit* numberBox, Hooks hooks);

    // A refusal a hook has said itself, in its own words, with the focus placed (the
    // gathering, a change's right): the step stops and the flow says nothing more.
    static Status refusalSaid() { return Status::refusal(QString()); }
    static bool saidAlready(const Status& s) { return s.isRefusal() && s.error().isEmpty(); }

    // The number box.
    // Enter: the typed number's stored document after the unsaved question; a text that
    // is not wholly a number names no document.
    void numberEntered();
    // Left without Enter.
    void numberLeft();
    // The one check of a number typed into the box, before anything is loaded: a number
    // past `largestNumber` (however many digits) is refused in the too-large words, and
    // one that is no whole number above 0 ("0", "-5", "2.5"), or a text that begins as a
    // number but is not wholly one ("12abc", "3,25": a text is read whole, "3,250" as
    // 3250), in the not-found words (`notFound` when given); the box shows the screen's
    // number again and keeps the keyboard; so is a text with no digit at all ("abc").
    // False, nothing said, for an empty box (the caller puts the box back) or a text that
    // names the document on the screen. numberEntered and numberLeft run it; a
    // screen whose box has keys of its own runs it from them.
    bool refusesNumber(const QString& typed, const QString& notFound = QString());
    // The stored document of that number onto the screen, asking before unsaved lines
    // go; false when it was not loaded (the box shows the screen's number again).
    bool loadNumber(qint64 number);
    // A number another screen wrote into the box since the last call, loaded once.
    // Screens call this when they are activated.
    bool takeHandOver();
    // For a box that loads from more than one key, each with its own words for a number
    // no stored document has: as above, saying `notFound` instead of the screen's.
    bool loadNumber(qint64 number, const QString& notFound);
    bool takeHandOver(const QString& notFound);
    // The number handed over and not yet taken.
    std::optional<qint64> handedOver() const { return m_handed; }

    // The document the box names.
    // A new document under the proposed number; the box shows it.
    void showNew(qint64 proposed);
    void showNewText(const QString& proposed);
    // The screen shows the stored document of that number (the load hook calls this).
    void shownLoaded(qint64 number, bool cancelled = false);
    // The same for a document whose number is a text (an IPD number, typed freely): its
    // store and its changes take that text from the screen and are handed no number.
    void shownLoadedText(const QString& number);
    // Writes the box without its being taken for a hand-over.
    void put(const QString& text);
    const billload::ShownDocument& shown() const { return m_doc; }
    // What Enter on a number no stored document has does on this screen.
    UnknownNumber unknownNumber() const { return m_hooks.unknownNumber; }
    // Whether the box text names the document on the screen, so that Enter there opens
    // nothing. A new document's number typed again names it only while no document is
    // stored under it: another desk may have saved one under the number since the screen
    // proposed it, and the clerk who types it asks for that one.
    bool namesShown(const QString& typed) const;

    // SAVE: the checks, the question, the gathering and the store in one unit of work;
    // true when the document was stored.
    virtual bool save() = 0;
    // DELETE as the hooks configure it: a screen's other changes start from it when
    // they differ from DELETE only in their words and step.
    Change deletion() const;
    // DELETE of the loaded document; true when it was removed.
    bool remove();
    // A change of the loaded document as a whole: the right, the nothing-loaded
    // message, the question, the step in one unit of work, the nothing-changed check,
    // the done message, the `after` hook. True when it was committed.
    bool change(const Change& c);
    // Whether what the screen holds may go: nothing unsaved (no line, no date typed since
    // the document was shown), or the clerk said Yes to the quit question (or to
    // `question`, as a NEW that empties the screen asks).
    bool mayQuit() const;
    bool mayQuit(const QString& question) const;

protected:
    // The document's steps of one SAVE, over the document the gathering read.
    using Store = std::function<Result<qint64>(db::Tx&, billnumber::LoadedFrom)>;
    struct Saving
    {
        std::function<Status()> gather;
        Store save;
        Store saveOverruling; // unset: a refusal is not overruled
        std::function<void(qint64)> saved;
    };
    bool saveDocument(const Saving& doc);

private:
    QString text(const QString& own, const QString& fallback) const;
    QString notFoundText() const;
    void restoreBox();
    // Whether a document is stored under that number now, as the stored mark (or the
    // `stored` hook) tells; a read that fails counts as stored, so the load says why.
    bool storedNow(qint64 number) const;
    // A refusal as it stands, a failure after `prefix`.
    void sayNotDone(const Status& s, const QString& prefix) const;
    // With the `stored` hook: the load decided before the unsaved question (true loaded
    // or taken, false kept), or nothing when the load goes on as without it.
    std::optional<bool> loadOnlyOverStored(qint64 number, const QString& typed);
    // Lines a load would replace were typed since the last load or save.
    bool linesUnsaved() const;
    // Whether a new document may take that number none holds, as `nextNumber` says;
    // false after the clerk said No (or the next number could not be read, said).
    bool takesAsNew(qint64 number);
    // Enter as `enterRereads` and `blankIsNew` take it; false when neither applies.
    bool enteredAsConfigured(const QString& typed);
    // The right read for `c`; false after saying why not.
    bool allowed(const Change& c) const;

    QLineEdit* m_box;
    Hooks m_hooks;
    billload::ShownDocument m_doc;
    bool m_writing = false;
    bool m_dateTyped = false; // a key changed the date box since the document was shown
    bool m_newDated = false;  // the clerk typed the date of the new document on the screen, or of one before it
    std::optional<qint64> m_handed;
    // The text each box of `keepsTyped` gives a new document.
    QList<std::pair<QPointer<QLineEdit>, QString>> m_kept;
};

// The document flow over a document of type Doc: the screen is read into one Doc by
// `gather`, and that Doc is what the store (and a store overruling a refusal) writes and
// what `saved` is handed. It lives only inside the one SAVE: no screen keeps a gathered
// document waiting in a member.
template <class Doc>
class DocumentScreen final : public DocumentFlow
{
public:
    using Stores = std::function<Result<qint64>(db::Tx&, const Doc&, billnumber::LoadedFrom)>;
    struct Hooks : DocumentFlow::Hooks
    {
        Hooks() = default;
        // What screens of different documents configure alike, made once.
        Hooks(DocumentFlow::Hooks shared) : DocumentFlow::Hooks(std::move(shared)) {}

        // The screen read into the document; a refusal says what to put right (or is
        // refusalSaid()).
        std::function<Result<Doc>()> gather;
        // The document stored in the unit of work; the number it was stored under, which
        // the box then shows, or 0 for a document numbered by a text (the box keeps it).
        Stores save;
        // The store again once the clerk overruled its refusal (see `mayOverrule`).
        Stores saveOverruling;
        // After the save was committed: the print question, the next document.
        std::function<void(qint64, const Doc&)> saved;
    };

    DocumentScreen(QLineEdit* numberBox, Hooks hooks)
        : DocumentFlow(numberBox, static_cast<DocumentFlow::Hooks&&>(hooks)),
          m_gather(std::move(hooks.gather)),
          m_save(std::move(hooks.save)),
          m_saveOverruling(std::move(hooks.saveOverruling)),
          m_saved(std::move(hooks.saved))
    {
    }

    bool save() override
    {
        std::optional<Doc> doc;
        const auto over = [&doc](const Stores& store) -> Store {
            if (!store)
                return {};
            return [&doc, &store](db::Tx& tx, billnumber::LoadedFrom from) { return store(tx, *doc, from); };
        };
        Saving saving;
        saving.gather = [&]() -> Status {
            Result<Doc> read = m_gather();
            if (!read)
                return read.status();
            doc.emplace(std::move(*read));
            return Status();
        };
        saving.save = over(m_save);
        saving.saveOverruling = over(m_saveOverruling);
        saving.saved = [&](qint64 number) {
            if (m_saved)
                m_saved(number, *doc);
        };
        return saveDocument(saving);
    }

private:
    std::function<Result<Doc>()> m_gather;
    Stores m_save, m_saveOverruling;
    std::function<void(qint64, const Doc&)> m_saved;
};

// A screen that opens stored documents and cancels or deletes them, and stores none.
template <>
class DocumentScreen<void> final : public DocumentFlow
{
public:
    using DocumentFlow::DocumentFlow;
    bool save() override { return false; }
};
