/*
 * Carries a document screen from a number in its box to a stored document and back, calling the
 * screen's hooks for whatever differs between screens. Typed and handed-over numbers meet in
 * loadNumber, whose load hook reports back through shownLoaded. The shown document, the box text
 * and the date flags change together in showNewText, shownLoaded and shownLoadedText, and a step
 * that fails puts the box back from the shown document. Saves and whole-document changes ask their
 * questions first, then open a unit of work, and speak again only once it has ended.
 */
#include "common/document/documentscreen.h"

#include "common/document/docguard.h"
#include "common/form/keys/formworking.h"
#include "common/form/checks/yearcheck.h"

#include "core/money.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/tx.h"
#include "platform/forms/events.h"
#include "platform/forms/form.h"
#include "platform/forms/messagebox.h"
#include "users/rights.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <cmath>
#include <limits>
#include <utility>

// The number box is the flow's QObject parent, so the flow is destroyed with it and m_box can stay
// a plain pointer. The flow is also the context of the connections below, which therefore end with
// it.
DocumentFlow::DocumentFlow(QLineEdit* numberBox, Hooks hooks)
    : QObject(numberBox), m_box(numberBox), m_hooks(std::move(hooks))
{
    // A number written into the box by another screen (not typed, not put here, while
    // the box has no focus) is a hand-over, taken once when the screen is activated.
    connect(m_box, &QLineEdit::textChanged, this, [this](const QString& text) {
        // QLineEdit::setText clears the modified flag and typing sets it, so an unmodified,
        // unfocused box that changed outside put() was written by other code.
        if (m_writing || m_box->isModified() || m_box->hasFocus())
            return;
        // A later write replaces an earlier one not yet taken. A text with no usable number may be
        // kept here too; takeHandOver drops anything not above zero.
        m_handed = billload::billNumberOf(text);
        if (m_hooks.takesHandOverAtOnce)
            takeHandOver();
    });
    // Only the clerk's keys edit: the screen's own writes of a shown date, and a key the
    // box refused, are no work.
    if (auto* date = qobject_cast<QLineEdit*>(m_hooks.dateBox))
        events::onKeyChangedText(date, this, [this] {
            // The two flags live differently: this one holds for any document and ends when the
            // next one is shown, while m_newDated is set on a new document only and can outlast
            // its save.
            m_dateTyped = true;
            if (!m_doc.isLoaded())
                m_newDated = true;
        });
    for (QLineEdit* box : m_hooks.keepsTyped) {
        // The slot below keeps the entry's index, not a reference, because later appends may move
        // the list's storage. Entries are appended only here and none is removed, so the index
        // stays right.
        const int at = int(m_kept.size());
        m_kept.append({box, box->text()});
        // textEdited comes from the clerk's editing and not from setText, so what a load writes
        // into the box does not replace his text.
        connect(box, &QLineEdit::textEdited, this, [this, at](const QString& typed) { m_kept[at].second = typed; });
    }
    // The window's close asks what the screen's QUIT asks.
    if (Form* form = Form::of(numberBox))
        form->setQuitQuestion([screen = QPointer<DocumentFlow>(this)] { return !screen || screen->mayQuit(); });
    // Hand-overs, date keys, kept boxes and the quit question are wired by now, so they work on a
    // screen that handles its number box itself.
    if (!m_hooks.wiresNumberBox)
        return;
    events::onEnter(m_box, [this] { numberEntered(); });
    events::onLostFocus(m_box, [this] { numberLeft(); });
}

QString DocumentFlow::text(const QString& own, const QString& fallback) const
{
    return own.isEmpty() ? fallback : own;
}

QString DocumentFlow::notFoundText() const
{
    return text(m_hooks.texts.notFound, m_hooks.what + QStringLiteral(" NOT FOUND"));
}

namespace {

// The value of a typed document number: the number the text wholly is, read as every
// typed figure is (digits grouped rightly, "3,250" is 3250), past any amount too; for a
// run of digits past any double ("9" four hundred times), an endless one of its sign;
// nothing for a text that is no number ("12abc", "3,25", "1e3").
std::optional<double> typedValue(const QString& typed)
{
    // An amount the money reading accepts is the usual case; the two below only sort out what it
    // turned down.
    if (const std::optional<double> n = money::typed(typed))
        return n;
    if (money::tooLarge(typed))
        return numtext::number(typed);
    const QString t = typed.trimmed();
    // One leading sign is stepped over, so the digit check starts at 1 for "-99" and at 0 for
    // "99".
    const qsizetype from = t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+')) ? 1 : 0;
    // An empty text or a lone sign has no digits; without this the loop would find nothing wrong
    // and an endless number would come back.
    if (t.size() <= from)
        return std::nullopt;
    // QChar::isDigit also accepts the digits of other scripts, so the code point is held to ASCII
    // as well.
    for (qsizetype i = from; i < t.size(); ++i)
        if (!t[i].isDigit() || t[i].unicode() >= 128)
            return std::nullopt;
    return t.startsWith(QLatin1Char('-')) ? -std::numeric_limits<double>::infinity()
                                          : std::numeric_limits<double>::infinity();
}

} // namespace

// Works as a guard: true means the message was said and the box put back, and the caller must
// stop. After false the text is empty, names the shown document, or is a whole number from 1 to
// the largest allowed.
bool DocumentFlow::refusesNumber(const QString& typed, const QString& notFound)
{
    // Comes first so that the shown document's own number is never refused, even one that is a
    // free text.
    if (m_doc.names(typed))
        return false;
    const std::optional<double> value = typedValue(typed);
    // An empty box is no number typed: the caller puts the box back. A text with no
    // digit ("abc") names no document, as "12x" does not.
    if (!value && typed.trimmed().isEmpty())
        return false;
    // No document number column is wider than 32 bits: a number past it reaches no store.
    const qint64 largest = m_hooks.largestNumber > 0 ? m_hooks.largestNumber : std::numeric_limits<int32_t>::max();
    // With the default limit, "2147483648" is one past 2147483647 and is told so. An endless value
    // takes this branch too, while its negative falls to the not-found words, as does "2.5", whose
    // floor is 2.
    if (value && *value > double(largest))
        MessageBox::show(QStringLiteral("%1 NO. %2 IS TOO LARGE: THE LARGEST %1 NUMBER IS %3")
                             .arg(m_hooks.what, typed.trimmed())
                             .arg(largest),
                         MessageBox::OkOnly, MessageBox::Exclamation);
    // A text that is not wholly a number names no document: "12abc" is not bill 12, nor
    // "3,25" bill 3.
    else if (!value || *value < 1 || *value != std::floor(*value))
        MessageBox::show(notFound.isEmpty() ? notFoundText() : notFound);
    else
        return false;
    // The box is restored before its text is selected, so the selection covers the screen's number
    // and the next key replaces it.
    restoreBox();
    m_box->setFocus(Qt::OtherFocusReason);
    m_box->selectAll();
    return true;
}

// Every write by the flow itself goes through here. Clearing the modified flag also matters to
// namesShown, which takes an unmodified box as a number proposed and not typed.
void DocumentFlow::put(const QString& text)
{
    // textChanged fires inside setText, so the flag has to be up around that call; otherwise the
    // flow would take its own number for a hand-over.
    m_writing = true;
    m_box->setText(text);
    m_box->setModified(false);
    m_writing = false;
}

bool DocumentFlow::namesShown(const QString& typed) const
{
    if (!m_doc.names(typed))
        return false;
    // Only a number the clerk typed asks again: Enter through the box as it was proposed
    // goes on with the new document, whose save takes the next free number.
    if (m_doc.isLoaded() || !m_box->isModified())
        return true;
    // The clerk typed the new document's number himself. If 57 was proposed and another desk has
    // stored a 57 since, this answers false and the caller goes on to load it.
    const qint64 number = billload::billNumberOf(typed);
    return number <= 0 || !storedNow(number);
}

bool DocumentFlow::storedNow(qint64 number) const
{
    // Where this hook is set it decides alone. An empty mark means no document; a failed read
    // answers true, which sends the caller on to the load.
    if (m_hooks.storedMark) {
        const Result<QByteArray> mark = m_hooks.storedMark(number);
        return !mark || !mark->isEmpty();
    }
    if (m_hooks.stored) {
        const Result<bool> held = m_hooks.stored(number);
        return held && *held;
    }
    // With neither hook there is nothing to ask, so a proposed number typed again still names the
    // new document.
    return false;
}

// Makes the box agree with the shown document again after a step that did not go through. A box
// that already agrees is left untouched, cursor and modified flag included.
void DocumentFlow::restoreBox()
{
    if (m_box->text() != m_doc.boxText())
        put(m_doc.boxText());
}

void DocumentFlow::numberEntered()
{
    const QString typed = m_box->text();
    // The configured meanings go first: a blank box or the shown number may have its own action
    // there, and refusesNumber would let both pass without doing anything.
    if (enteredAsConfigured(typed) || refusesNumber(typed))
        return;
    const qint64 number = billload::billNumberOf(typed);
    // Past the guard, a number of 0 or less comes from an empty box or a shown document whose text
    // is no number. Either way nothing is loaded and the keyboard moves on.
    if (number <= 0 || namesShown(typed)) {
        restoreBox();
        if (m_hooks.numberDone)
            m_hooks.numberDone();
        return;
    }
    // After a failed load numberDone is not called, so the flow does not send the clerk on from a
    // number that opened nothing.
    if (loadNumber(number) && m_hooks.numberDone)
        m_hooks.numberDone();
}

// True means Enter has been dealt with, even when the reread failed: loadNumber has then restored
// the box, and the caller must not try the number a second time.
bool DocumentFlow::enteredAsConfigured(const QString& typed)
{
    const bool unsaved = m_hooks.unsaved && m_hooks.unsaved();
    // With unsaved work a blank box is not taken as a wish for a new document; Enter then falls
    // through and the number comes back.
    if (m_hooks.blankIsNew && typed.trimmed().isEmpty() && !unsaved) {
        if (m_hooks.clear)
            m_hooks.clear();
        showNewText(QString());
    } else if (const qint64 number = billload::billNumberOf(typed);
               m_hooks.enterRereads && number > 0 && m_doc.names(typed)) {
        if (!loadNumber(number))
            return true;
    } else {
        return false;
    }
    if (m_hooks.numberDone)
        m_hooks.numberDone();
    return true;
}

void DocumentFlow::numberLeft()
{
    if (m_hooks.leavingNumber == LeavingNumber::Loads) {
        const QString typed = m_box->text();
        // A refusal has already restored the box and called the keyboard back to it, so nothing
        // more is done here.
        if (refusesNumber(typed))
            return;
        const qint64 number = billload::billNumberOf(typed);
        if (number > 0 && !namesShown(typed)) {
            loadNumber(number);
            return;
        }
    }
    restoreBox();
}

bool DocumentFlow::loadNumber(qint64 number)
{
    // Kept before any hook runs, because clear may rewrite the box and the new document must still
    // get the text the clerk typed.
    const QString typed = m_box->text();
    if (m_hooks.stored)
        if (const std::optional<bool> decided = loadOnlyOverStored(number, typed))
            return *decided;
    // The default is built with %1 left standing for the number, the same form a screen's own text
    // has. For "BILL" and 57 it ends as "LOAD BILL NO. 57 ?".
    const QString question = text(m_hooks.texts.loadOverUnsaved,
                                  QStringLiteral("THE LINES ON THE SCREEN ARE NOT SAVED. LOAD %1 NO. %2 ?")
                                      .arg(m_hooks.what, QStringLiteral("%1")));
    if (linesUnsaved() && !MessageBox::confirm(question.contains(QLatin1String("%1")) ? question.arg(number) : question)) {
        restoreBox();
        return false;
    }
    // Three outcomes follow: an error is said as it stands, true means the hook has shown the
    // document, and false means none is stored and unknownNumber decides.
    const Result<bool> loaded = m_hooks.load(number);
    if (!loaded) {
        MessageBox::show(loaded.error(), MessageBox::OkOnly, MessageBox::Exclamation);
        restoreBox();
        return false;
    }
    if (*loaded)
        return true;
    if (m_hooks.unknownNumber == UnknownNumber::NewDocument) {
        if (!takesAsNew(number)) {
            restoreBox();
            return false;
        }
        // Only a stored document is emptied away, so that its lines do not become the new one's.
        // Lines typed on a new document stay and go under the typed number.
        if (m_doc.isLoaded() && m_hooks.clear)
            m_hooks.clear();
        showNewText(typed);
        return true;
    }
    MessageBox::show(notFoundText());
    restoreBox();
    return false;
}

bool DocumentFlow::linesUnsaved() const
{
    if (m_hooks.linesUnsaved)
        return m_hooks.linesUnsaved();
    return m_hooks.unsaved && m_hooks.unsaved();
}

std::optional<bool> DocumentFlow::loadOnlyOverStored(qint64 number, const QString& typed)
{
    // The caller has checked that this hook is set.
    const Result<bool> held = m_hooks.stored(number);
    if (!held) {
        MessageBox::show(held.error(), MessageBox::OkOnly, MessageBox::Exclamation);
        restoreBox();
        return false;
    }
    // No decision is made when the document exists or nothing would be lost: loadNumber then goes
    // on to its own question and the load.
    if (*held || !linesUnsaved())
        return std::nullopt;
    // Nothing would take the unsaved lines' place: a new document takes the number with
    // them, a loaded one keeps its own.
    if (m_hooks.unknownNumber == UnknownNumber::NewDocument && !m_doc.isLoaded()) {
        if (!takesAsNew(number)) {
            restoreBox();
            return false;
        }
        showNewText(typed);
        return true;
    }
    const QString& said = m_hooks.texts.notStoredOverUnsaved;
    MessageBox::show(said.isEmpty() ? notFoundText()
                                    : said.contains(QLatin1String("%1")) ? said.arg(number) : said);
    restoreBox();
    return false;
}

bool DocumentFlow::takesAsNew(qint64 number)
{
    if (!m_hooks.nextNumber)
        return true;
    const Result<qint64> next = m_hooks.nextNumber();
    if (!next) {
        MessageBox::show(next.error(), MessageBox::OkOnly, MessageBox::Exclamation);
        return false;
    }
    // The next number itself needs no question, so the clerk is asked only about a number that
    // leaves the sequence.
    if (*next == number)
        return true;
    // Placeholders are filled in two rounds: first the document's name, leaving %1 and %2 in
    // place, then the numbers. Typed 60 with 58 next gives "BILL NO. 60 IS NOT THE NEXT NUMBER
    // (58). START A NEW BILL UNDER NO. 60 ?".
    const QString question =
        text(m_hooks.texts.notNextQuestion,
             QStringLiteral("%1 NO. %2 IS NOT THE NEXT NUMBER (%3). START A NEW %1 UNDER NO. %2 ?")
                 .arg(m_hooks.what, QStringLiteral("%1"), QStringLiteral("%2")));
    if (MessageBox::confirm(question.arg(number).arg(*next)))
        return true;
    // No: the box shows the screen's number again and keeps the keyboard, however it was
    // left.
    m_box->setFocus(Qt::OtherFocusReason);
    return false;
}

bool DocumentFlow::takeHandOver()
{
    // Emptied before anything is loaded, so a second call made while the load is still asking a
    // question finds no number to take.
    const std::optional<qint64> handed = std::exchange(m_handed, std::nullopt);
    // A marked hand-over reads the number from the box itself and skips the check whether it names
    // the shown document, which is how the same document gets read again.
    if (m_hooks.handOverMarked && m_hooks.handOverMarked()) {
        const QString text = m_box->text();
        const qint64 number = billload::billNumberOf(text);
        if (number > 0)
            return loadNumber(number);
        restoreBox();
        return false;
    }
    // Only while the box still shows the number handed over.
    if (!handed || *handed <= 0 || billload::billNumberOf(m_box->text()) != *handed || m_doc.names(m_box->text()))
        return false;
    return loadNumber(*handed);
}

bool DocumentFlow::loadNumber(qint64 number, const QString& notFound)
{
    // loadNumber takes its words from the hooks, so they are exchanged for the length of the call
    // and put back whatever it returned. An empty text here gives the default built from the
    // document's name, not the screen's own.
    const QString own = std::exchange(m_hooks.texts.notFound, notFound);
    const bool loaded = loadNumber(number);
    m_hooks.texts.notFound = own;
    return loaded;
}

bool DocumentFlow::takeHandOver(const QString& notFound)
{
    const QString own = std::exchange(m_hooks.texts.notFound, notFound);
    const bool loaded = takeHandOver();
    m_hooks.texts.notFound = own;
    return loaded;
}

void DocumentFlow::showNew(qint64 proposed) { showNewText(QString::number(proposed)); }

void DocumentFlow::showNewText(const QString& proposed)
{
    if (m_hooks.showDate) {
        // Under KeepsTyped a date the clerk typed on a new document is left in the date box;
        // otherwise the proposed day is written and the flag starts afresh.
        if (m_hooks.newDate == NewDate::Proposed || !m_newDated) {
            m_newDated = false;
            const Working& year = working(*m_box);
            m_hooks.showDate(datecheck::proposedDay(year.YearStart, year.YearEnd));
        }
    }
    // A kept box may have been destroyed before the flow, which its QPointer then shows as null.
    for (const auto& [box, text] : m_kept)
        if (box && box->text() != text)
            box->setText(text);
    m_dateTyped = false;
    // The document changes before the box, so anything listening to the box's text already finds
    // the new document behind it.
    m_doc.showNew(proposed);
    put(proposed);
}

void DocumentFlow::shownLoaded(qint64 number, bool cancelled)
{
    // Read afresh each time, after a save too, so that the screen's next save is compared with
    // what it has just stored and not with the state before it.
    QByteArray mark;
    if (m_hooks.storedMark && number > 0)
        if (const Result<QByteArray> read = m_hooks.storedMark(number))
            mark = *read;
    m_dateTyped = false;
    // Loading a stored document ends a run of typed dates: the next new document gets the proposed
    // day again. saveDocument puts the flag back after its own call.
    m_newDated = false;
    m_doc.showLoaded(number, QString::number(number), cancelled, mark);
    put(m_doc.boxText());
}

void DocumentFlow::shownLoadedText(const QString& number)
{
    m_dateTyped = false;
    m_newDated = false;
    m_doc.showLoadedText(number);
    put(number);
}

void DocumentFlow::sayNotDone(const Status& s, const QString& prefix) const
{
    if (saidAlready(s))
        return;
    // A refusal is something the clerk can put right and is shown without a prefix; a failure is
    // shown as critical, with the prefix saying what did not happen.
    if (s.isRefusal())
        MessageBox::show(s.error(), MessageBox::OkOnly, MessageBox::Exclamation);
    else
        MessageBox::show(prefix + s.error(), MessageBox::OkOnly, MessageBox::Critical);
}

bool DocumentFlow::saveDocument(const Saving& doc)
{
    if (m_hooks.maySave && !m_hooks.maySave())
        return false;
    const QString notSaved =
        text(m_hooks.texts.notSaved, QStringLiteral("THE %1 WAS NOT SAVED: ").arg(m_hooks.what));
    const auto refused = [&](const Status& s, const QString& prefix) {
        if (saidAlready(s))
            return false;
        sayNotDone(s, prefix);
        // A refused date wins over the notSaved hook, which is not called then; the hook places
        // the focus in the other cases.
        if (m_hooks.dateBox && s.isRefusal() && s.reason() == docguard::RefusedDocumentDate)
            m_hooks.dateBox->setFocus(Qt::OtherFocusReason);
        else if (m_hooks.notSaved)
            m_hooks.notSaved(s);
        return false;
    };
    // Checked before any question, so the clerk is not asked to confirm a save that cannot be
    // made.
    if (m_doc.isCancelled())
        return refused(Status::refusal(billload::cancelledRefusal(m_hooks.what, m_doc.actsOn())), notSaved);
    const auto declined = [this] {
        if (m_hooks.saveDeclined)
            m_hooks.saveDeclined();
        return false;
    };
    if (!m_hooks.texts.saveQuestion.isEmpty()
        && MessageBox::show(m_hooks.texts.saveQuestion, MessageBox::YesNo, MessageBox::Question) != MessageBox::Yes)
        return declined();
    if (const QString& again = m_hooks.texts.loadedSaveQuestion; m_doc.isLoaded() && !again.isEmpty()
        && MessageBox::show(again.contains(QLatin1String("%1")) ? again.arg(m_doc.actsOn()) : again, MessageBox::YesNo,
                            MessageBox::Question, QString(), MessageBox::No)
               != MessageBox::Yes)
        return declined();
    // Gathered once, after the questions and outside the unit of work; a store that overrules a
    // refusal writes this same document.
    if (const Status read = doc.gather(); !read)
        return refused(read, notSaved);

    // One store in a unit of work of its own; `prefix` is what goes before its failure.
    QString prefix = notSaved;
    // The unit of work lives only inside this call, so none is open while a message or the
    // overrule question waits for the clerk.
    const auto attempt = [&](const auto& store) -> Result<qint64> {
        db::Tx tx(db::data());
        if (!tx.ok())
            return tx.status();
        const Result<qint64> stored = store(tx, m_doc.savesOver());
        if (!stored) {
            // A store that words its own failures gets no prefix. Trouble opening or committing
            // the unit of work is not the store's, so it keeps the prefix.
            prefix = m_hooks.storeNamesFailures ? QString() : notSaved;
            return stored;
        }
        if (const Status committed = tx.commit(); !committed)
            return committed;
        return stored;
    };
    Result<qint64> stored = attempt(doc.save);
    // Only a refusal can be overruled, and only when both the hook and the second store exist; a
    // failure goes straight to its message.
    if (!stored && stored.isRefusal() && m_hooks.mayOverrule && doc.saveOverruling
        && m_hooks.mayOverrule(stored.status())) {
        if (!MessageBox::confirm(stored.error()))
            return false;
        // The first store may have emptied the prefix, which would leave a failed commit of the
        // second attempt without its opening words.
        prefix = notSaved;
        stored = attempt(doc.saveOverruling);
    }
    if (!stored)
        return refused(stored.status(), prefix);

    // Zero stands for a document numbered by a text, whose box stays as it is. Both flags below
    // must be read before shownLoaded, which marks the document loaded and rewrites the box: with
    // 57 in the box and 58 stored, the difference would be gone.
    if (*stored > 0) {
        // A new document whose number another desk took meanwhile went under the next
        // free one: the clerk is told which, or the bill handed out would name another's.
        const bool renumbered = !m_doc.isLoaded() && *stored != billload::typedNumber(m_box->text());
        // A new document the clerk dated himself passes his date on to the next new one.
        const bool newDated = m_newDated && !m_doc.isLoaded();
        shownLoaded(*stored);
        m_newDated = newDated;
        if (renumbered)
            MessageBox::show(text(m_hooks.texts.savedAs,
                                  QStringLiteral("THE %1 WAS SAVED AS %1 NO. ").arg(m_hooks.what))
                                 + QString::number(*stored),
                             MessageBox::OkOnly, MessageBox::Information);
    }
    // Runs after the commit and after the screen shows the stored number, so this step may already
    // move on to the next document.
    doc.saved(*stored);
    return true;
}

DocumentFlow::Change DocumentFlow::deletion() const
{
    const Texts& t = m_hooks.texts;
    Change c;
    c.may = m_hooks.mayDelete;
    c.notAuthorised = t.notAuthorised;
    c.right = m_hooks.deleteRight;
    c.question = t.deleteQuestion;
    c.named = m_hooks.deleteNamed;
    c.lead = t.deleteLead;
    // Filled in here because change() would otherwise fall back to its own words, "WAS NOT
    // CHANGED".
    c.notDone = text(t.notDeleted, QStringLiteral("THE %1 WAS NOT DELETED: ").arg(m_hooks.what));
    c.nothingChanged = t.nothingDeleted;
    c.done = t.deleted;
    c.act = m_hooks.remove;
    c.after = m_hooks.removed;
    c.postsInTheYear = m_hooks.postsInTheYear;
    return c;
}

bool DocumentFlow::remove() { return change(deletion()); }

bool DocumentFlow::allowed(const Change& c) const
{
    if (!c.may)
        return true;
    // A right that cannot be read counts as no right: its error is said, unless the hook has
    // spoken already, and the change stops.
    const Result<bool> may = c.may();
    if (!may) {
        if (!saidAlready(may.status()))
            MessageBox::show(may.error(), MessageBox::OkOnly, MessageBox::Exclamation);
        return false;
    }
    if (!*may)
        MessageBox::show(c.right ? rights::refusalFor(working(*m_box).UserName, *c.right,
                                                      text(c.notAuthorised, rights::NotAuthorised))
                                 : c.notAuthorised);
    return *may;
}

bool DocumentFlow::change(const Change& c)
{
    // Taken once at the start, so the questions, the step and the closing message name the same
    // document even if a hook changes what is shown.
    const qint64 number = m_doc.actsOn();
    const auto nothingLoaded = [&] {
        if (m_doc.isLoaded())
            return false;
        MessageBox::show(billload::nothingLoadedMessage(m_hooks.what));
        return true;
    };
    // The same check stands on either side of the right, and the field picks which of the two
    // messages a clerk with neither a document nor the right gets.
    if (c.nothingLoadedFirst && nothingLoaded())
        return false;
    if (!allowed(c))
        return false;
    if (!c.nothingLoadedFirst && nothingLoaded())
        return false;
    const QString notDone = c.reasonAlone ? QString()
                            : c.notDone.isEmpty() ? QStringLiteral("THE %1 WAS NOT CHANGED: ").arg(m_hooks.what)
                                                  : c.notDone;
    // A document of a year already over stays as the year closed: the act is refused
    // before it is asked about (its store refuses it too).
    if (const Status open = c.postsInTheYear ? docguard::checkYearOpen(db::data(), working(*m_box).YearCode)
                                             : Status::success();
        !open) {
        sayNotDone(open, notDone);
        return false;
    }
    const QString title = c.title.isEmpty() ? QString() : c.title.arg(number);
    if (!c.question.isEmpty()) {
        // QString::arg warns about a text without a place marker, so the number is filled in only
        // where %1 occurs.
        QString question = c.question.contains(QLatin1String("%1")) ? c.question.arg(number) : c.question;
        if (c.named) {
            // Read before the question is put, so the clerk confirms what is stored now and not
            // what the screen happens to show.
            const Result<deletewords::Named> named = c.named(number);
            if (!named) {
                MessageBox::show(named.error(), MessageBox::OkOnly, MessageBox::Exclamation);
                return false;
            }
            question = deletewords::question(question, *named, c.lead);
        }
        if (!MessageBox::confirm(question, title))
            return false;
    }
    // The unit of work ends before anything is said: a refusal leaves nothing open, and
    // the message of success names what every other desk already reads.
    const auto committed = [&]() -> bool {
        db::Tx tx(db::data());
        if (!tx.ok()) {
            sayNotDone(tx.status(), notDone);
            return false;
        }
        const Status changed = c.act(tx, number);
        if (!changed) {
            // Rolled back before the message, since the message box waits for the clerk and would
            // hold the unit of work open meanwhile.
            tx.rollback();
            sayNotDone(changed, m_hooks.storeNamesFailures ? QString() : notDone);
            return false;
        }
        // A step can succeed and still touch no row, for instance when another desk has already
        // removed the document. Where the screen has words for that, it counts as not done.
        if (!c.nothingChanged.isEmpty() && changed.rows() == 0) {
            tx.rollback();
            MessageBox::show(c.nothingChanged.arg(number));
            return false;
        }
        if (const Status done = tx.commit(); !done) {
            sayNotDone(done, notDone);
            return false;
        }
        return true;
    };
    if (!committed())
        return false;
    if (!c.done.isEmpty())
        MessageBox::show(c.done.contains(QLatin1String("%1")) ? c.done.arg(number) : c.done, MessageBox::OkOnly,
                         MessageBox::NoIcon, title);
    // Last of all, because this hook may put another document on the screen.
    if (c.after)
        c.after();
    return true;
}

bool DocumentFlow::mayQuit() const
{
    return mayQuit(text(m_hooks.texts.quitQuestion, QStringLiteral("DO WANT TO QUIT ")));
}

bool DocumentFlow::mayQuit(const QString& question) const
{
    // Any one of the three is enough to ask: the screen's setting, a typed date or unsaved work. A
    // screen without the unsaved hook is judged by the other two.
    if (!m_hooks.quitAlwaysAsks && !m_dateTyped && (!m_hooks.unsaved || !m_hooks.unsaved()))
        return true;
    return MessageBox::confirm(question);
}
