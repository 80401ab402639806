/*
 * Drives a document screen from its number box through load, save, delete and quit, calling the
 * screen's hooks at fixed points. A number reaches loadNumber by Enter, by leaving the box or by a
 * hand-over, and m_doc records what the screen shows, so a refused load can write that number back
 * into the box. Stores run inside a db::Tx that is committed before the success message and the
 * follow-up hook. Several methods lend m_hooks other words or steps, call the ordinary method and
 * put the screen's own back, so the hooks must be read at the time of use.
 */
#include "common/documentscreen.h"

#include "core/numtext.h"
#include "db/database.h"
#include "db/tx.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <tuple>
#include <utility>

DocumentScreen::DocumentScreen(QLineEdit* numberBox, Hooks hooks)
    : QObject(numberBox), m_box(numberBox), m_hooks(std::move(hooks))
{
    // A number written into the box by another screen (not typed, not put here, while
    // the box has no focus) is a hand-over, taken once when the screen is activated.
    connect(m_box, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Typing sets the modified flag, while setText from another screen leaves it false; put()
        // also goes through setText and is told apart only by m_writing.
        if (m_writing || m_box->isModified() || m_box->hasFocus())
            return;
        // A second write before the first is taken replaces it, so the latest number counts.
        m_handed = billload::billNumberOf(text);
        if (m_hooks.takesHandOverAtOnce)
            takeHandOver();
    });
    // The hand-over connection above is already made, so a screen that handles its own keys still
    // receives numbers from other screens.
    if (!m_hooks.wiresNumberBox)
        return;
    events::onKeyPress(m_box, [this](QKeyEvent* e) {
        if (!events::isEnter(e))
            return false;
        numberEntered();
        return true;
    });
    events::onLostFocus(m_box, [this] { numberLeft(); });
}

QString DocumentScreen::text(const QString& own, const QString& fallback) const
{
    return own.isEmpty() ? fallback : own;
}

QSqlDatabase DocumentScreen::database() const { return m_hooks.database ? m_hooks.database() : db::data(); }

void DocumentScreen::put(const QString& text)
{
    // textChanged is emitted inside setText, so the flag has to be up before that call; otherwise
    // the screen's own number would be recorded as a hand-over.
    m_writing = true;
    m_box->setText(text);
    m_box->setModified(false);
    m_writing = false;
}

void DocumentScreen::restoreBox()
{
    // An unchanged box is not rewritten, because setText would move the cursor and drop the undo
    // history.
    if (m_box->text() != m_doc.boxText())
        put(m_doc.boxText());
}

void DocumentScreen::showNew(qint64 proposed) { showNewText(QString::number(proposed)); }

void DocumentScreen::showNewText(const QString& proposed)
{
    // m_doc learns the text along with the box, so a later restoreBox() brings back this proposal
    // and not the previous document's number.
    m_doc.showNew(proposed);
    put(proposed);
}

void DocumentScreen::shownLoaded(qint64 number, bool cancelled)
{
    m_doc.showLoaded(number, QString::number(number), cancelled);
    put(m_doc.boxText());
}

void DocumentScreen::numberEntered()
{
    const QString typed = m_box->text();
    // True means Enter was dealt with there, numberDone included, so running on would move the
    // focus twice.
    if (enteredAsConfigured(typed))
        return;
    const qint64 number = billload::billNumberOf(typed);
    // No usable number, or the one already shown, loads nothing: the box is put right and Enter
    // just moves on.
    if (number <= 0 || m_doc.names(typed)) {
        restoreBox();
        if (m_hooks.numberDone)
            m_hooks.numberDone();
        return;
    }
    // A text that is not wholly a number names no document: "12abc" is not bill 12.
    if (!numtext::number(typed)) {
        MessageBox::show(text(m_hooks.texts.notFound, m_hooks.what + QStringLiteral(" NOT FOUND")));
        restoreBox();
        return;
    }
    // After a failed or declined load numberDone is not run, so Enter does not move on.
    if (loadNumber(number) && m_hooks.numberDone)
        m_hooks.numberDone();
}

void DocumentScreen::numberLeft()
{
    if (m_hooks.leavingNumber == LeavingNumber::Loads) {
        const QString typed = m_box->text();
        const qint64 number = billload::billNumberOf(typed);
        // The same tests as for Enter, but without a message: "12abc" is quietly replaced by the
        // screen's number. Neither outcome runs numberDone, since the user is already leaving the
        // box.
        if (number > 0 && !m_doc.names(typed) && numtext::number(typed)) {
            loadNumber(number);
            return;
        }
    }
    restoreBox();
}

bool DocumentScreen::loadNumber(qint64 number)
{
    // Kept before any hook runs, because hooks may rewrite the box and a new document takes this
    // text further down.
    const QString typed = m_box->text();
    if (m_hooks.stored)
        if (const std::optional<bool> decided = loadOnlyOverStored(number, typed))
            return *decided;
    if (m_hooks.mayLoad)
        if (const Status may = m_hooks.mayLoad(number); !may) {
            MessageBox::show(may.error(), MessageBox::OkOnly, MessageBox::Exclamation);
            restoreBox();
            return false;
        }
    // The two-argument arg() fills both places in one pass, so the "%1" put in for %2 survives for
    // the number. With `what` "BILL" this gives "LOAD BILL NO. %1 ?", and number 12 later makes it
    // "LOAD BILL NO. 12 ?".
    const QString question = text(m_hooks.texts.loadOverUnsaved,
                                  QStringLiteral("THE LINES ON THE SCREEN ARE NOT SAVED. LOAD %1 NO. %2 ?")
                                      .arg(m_hooks.what, QStringLiteral("%1")));
    if (m_hooks.unsaved && m_hooks.unsaved()
        && MessageBox::show(question.contains(QLatin1String("%1")) ? question.arg(number) : question,
                            MessageBox::YesNo, MessageBox::Question)
               != MessageBox::Yes) {
        restoreBox();
        return false;
    }
    // Three outcomes: an error is said as it stands, true means the hook has filled the screen,
    // false means nothing is stored under the number. m_doc is not updated here on true; that
    // comes from the hook's shownLoaded().
    const Result<bool> loaded = m_hooks.load(number);
    if (!loaded) {
        MessageBox::show(loaded.error(), MessageBox::OkOnly, MessageBox::Exclamation);
        restoreBox();
        return false;
    }
    if (*loaded)
        return true;
    if (m_hooks.unknownNumber == UnknownNumber::NewDocument) {
        // Only a stored document's contents are emptied away; lines typed for a new document stay
        // and go under the typed number. The result is true although nothing was read, so Enter
        // moves on.
        if (m_doc.isLoaded() && m_hooks.clear)
            m_hooks.clear();
        showNewText(typed);
        return true;
    }
    MessageBox::show(text(m_hooks.texts.notFound, m_hooks.what + QStringLiteral(" NOT FOUND")));
    restoreBox();
    return false;
}

bool DocumentScreen::takeHandOver()
{
    // Spent before anything is decided: a declined or failed load does not come back at the next
    // activation.
    const std::optional<qint64> handed = std::exchange(m_handed, std::nullopt);
    // The mark is asked on each call, even with no number recorded, and the number then comes from
    // the box, not from m_handed.
    if (m_hooks.handOverMarked && m_hooks.handOverMarked()) {
        const QString text = m_box->text();
        const qint64 number = billload::billNumberOf(text);
        if (number > 0 && numtext::number(text))
            return loadNumber(number);
        restoreBox();
        return false;
    }
    // Only while the box still shows the number handed over.
    if (!handed || *handed <= 0 || billload::billNumberOf(m_box->text()) != *handed || m_doc.names(m_box->text()))
        return false;
    // Unlike the marked path, a number that names the document already on the screen never gets
    // here.
    return loadNumber(*handed);
}

void DocumentScreen::sayNotDone(const Status& s, const QString& prefix) const
{
    if (s.isRefusal())
        MessageBox::show(s.error(), MessageBox::OkOnly, MessageBox::Exclamation);
    else
        MessageBox::show(prefix + s.error(), MessageBox::OkOnly, MessageBox::Critical);
}

bool DocumentScreen::save()
{
    // The hook has already said why, so there is no message here and the notSaved hook is not run.
    if (m_hooks.maySave && !m_hooks.maySave())
        return false;
    const QString notSaved =
        text(m_hooks.texts.notSaved, QStringLiteral("THE %1 WAS NOT SAVED: ").arg(m_hooks.what));
    // The message comes before the hook, so a focus set by the hook is not taken away by the
    // message box. It returns false so that callers can return its result directly.
    const auto refused = [&](const Status& s, const QString& prefix) {
        sayNotDone(s, prefix);
        if (m_hooks.notSaved)
            m_hooks.notSaved(s);
        return false;
    };
    // Tested first, so a cancelled document is refused before any question is asked or the screen
    // is gathered.
    if (m_doc.isCancelled())
        return refused(Status::refusal(billload::cancelledRefusal(m_hooks.what, m_doc.actsOn())), notSaved);
    if (!m_hooks.texts.saveQuestion.isEmpty()
        && MessageBox::show(m_hooks.texts.saveQuestion, MessageBox::YesNo, MessageBox::Question) != MessageBox::Yes) {
        if (m_hooks.saveDeclined)
            m_hooks.saveDeclined();
        return false;
    }
    if (m_hooks.gather)
        if (const Status gathered = m_hooks.gather(); !gathered)
            return refused(gathered, notSaved);

    // One store in a unit of work of its own; `prefix` is what goes before its failure.
    QString prefix = notSaved;
    // `prefix` is captured by reference: a unit of work that cannot start or commit keeps
    // `notSaved`, while a store that words its own failures empties it. The Tx lives only inside
    // this call, and an early return leaves it uncommitted.
    const auto attempt = [&](const auto& store) -> Result<qint64> {
        db::Tx tx(database());
        if (!tx.ok())
            return tx.status();
        const Result<qint64> stored = store(tx, m_doc.savesOver());
        if (!stored) {
            prefix = m_hooks.storeNamesFailures ? QString() : notSaved;
            return stored;
        }
        if (const Status committed = tx.commit(); !committed)
            return committed;
        return stored;
    };
    Result<qint64> stored = attempt(m_hooks.save);
    // The first attempt's Tx has ended by now, so no unit of work stays open while the user thinks
    // about the question.
    if (!stored && stored.isRefusal() && m_hooks.mayOverrule && m_hooks.saveOverruling
        && m_hooks.mayOverrule(stored.status())) {
        if (MessageBox::show(stored.error(), MessageBox::YesNo, MessageBox::Question) != MessageBox::Yes)
            return false;
        // The first attempt may have emptied the prefix; without this reset a second unit of work
        // that fails to start or commit would be reported without saying what was not done.
        prefix = notSaved;
        stored = attempt(m_hooks.saveOverruling);
    }
    if (!stored)
        return refused(stored.status(), prefix);

    // Must be compared before shownLoaded() overwrites the box. With "12" in the box and 15
    // stored, the message ends in "15". Texts are compared, so "012" stored as 12 also counts as
    // renumbered.
    const bool renumbered = QString::number(*stored) != m_box->text();
    shownLoaded(*stored);
    if (renumbered && !m_hooks.texts.savedAs.isEmpty())
        MessageBox::show(m_hooks.texts.savedAs + QString::number(*stored), MessageBox::OkOnly,
                         MessageBox::Information);
    // Last, because the hook may already put the next document on the screen.
    if (m_hooks.saved)
        m_hooks.saved(*stored);
    return true;
}

bool DocumentScreen::remove()
{
    // An error while reading the right and a plain No both stop the delete, but only the No uses
    // the screen's `notAuthorised` words.
    if (m_hooks.mayDelete) {
        const Result<bool> allowed = m_hooks.mayDelete();
        if (!allowed) {
            MessageBox::show(allowed.error(), MessageBox::OkOnly, MessageBox::Exclamation);
            return false;
        }
        if (!*allowed) {
            MessageBox::show(m_hooks.texts.notAuthorised);
            return false;
        }
    }
    const qint64 number = m_doc.actsOn();
    if (number <= 0) {
        MessageBox::show(billload::nothingLoadedMessage(m_hooks.what));
        return false;
    }
    const QString& question = m_hooks.texts.deleteQuestion;
    const QString title = m_hooks.texts.title.isEmpty() ? QString() : m_hooks.texts.title.arg(number);
    if (!question.isEmpty()
        && MessageBox::show(question.contains(QLatin1String("%1")) ? question.arg(number) : question,
                            MessageBox::YesNo, MessageBox::Question, title)
               != MessageBox::Yes)
        return false;
    const QString notDeleted =
        text(m_hooks.texts.notDeleted, QStringLiteral("THE %1 WAS NOT DELETED: ").arg(m_hooks.what));
    // Opened only after the question is answered, so waiting for the user holds no unit of work
    // open.
    db::Tx tx(database());
    if (!tx.ok()) {
        sayNotDone(tx.status(), notDeleted);
        return false;
    }
    const Status gone = m_hooks.remove(tx, number);
    if (!gone) {
        sayNotDone(gone, m_hooks.storeNamesFailures ? QString() : notDeleted);
        return false;
    }
    // Returns ahead of the commit. With `nothingDeleted` empty, a delete that met no row counts as
    // done: it is committed, `deleted` is said and the removed hook runs.
    if (!m_hooks.texts.nothingDeleted.isEmpty() && gone.rows() == 0) {
        MessageBox::show(m_hooks.texts.nothingDeleted.arg(number));
        return false;
    }
    if (const Status committed = tx.commit(); !committed) {
        sayNotDone(committed, notDeleted);
        return false;
    }
    if (!m_hooks.texts.deleted.isEmpty())
        MessageBox::show(m_hooks.texts.deleted, MessageBox::OkOnly, MessageBox::NoIcon, title);
    if (m_hooks.removed)
        m_hooks.removed();
    return true;
}

bool DocumentScreen::mayQuit() const
{
    return mayQuit(text(m_hooks.texts.quitQuestion, QStringLiteral("DO WANT TO QUIT ")));
}

bool DocumentScreen::changeWhole(const WholeChange& c)
{
    // Works from the WholeChange alone apart from the connection. No hook runs after the commit
    // and m_doc stays as it was, so bringing the screen up to date is left to the caller.
    const qint64 number = m_doc.actsOn();
    if (number <= 0) {
        MessageBox::show(billload::nothingLoadedMessage(c.what));
        return false;
    }
    if (c.allowed) {
        const Result<bool> allowed = c.allowed();
        if (!allowed) {
            MessageBox::show(allowed.error(), MessageBox::OkOnly, MessageBox::Exclamation);
            return false;
        }
        if (!*allowed) {
            MessageBox::show(c.notAuthorised);
            return false;
        }
    }
    if (!c.question.isEmpty()
        && MessageBox::show(c.question.contains(QLatin1String("%1")) ? c.question.arg(number) : c.question,
                            MessageBox::YesNo, MessageBox::Question)
               != MessageBox::Yes)
        return false;
    db::Tx tx(database());
    // One status carries all three stages: a failed start skips the step and a failed step skips
    // the commit, so whichever failed first is the one reported.
    Status s = tx.ok() ? c.step(tx, number) : tx.status();
    if (s)
        s = tx.commit();
    if (!s) {
        sayNotDone(s, c.notDone);
        return false;
    }
    if (!c.done.isEmpty())
        MessageBox::show(c.done);
    return true;
}

bool DocumentScreen::mayQuit(const QString& question) const
{
    // Without an `unsaved` hook nothing counts as unsaved, so the question then comes only with
    // quitAlwaysAsks.
    if (!m_hooks.quitAlwaysAsks && (!m_hooks.unsaved || !m_hooks.unsaved()))
        return true;
    return MessageBox::show(question, MessageBox::YesNo, MessageBox::Question) == MessageBox::Yes;
}

std::optional<bool> DocumentScreen::loadOnlyOverStored(qint64 number, const QString& typed)
{
    const Result<bool> held = m_hooks.stored(number);
    if (!held) {
        MessageBox::show(held.error(), MessageBox::OkOnly, MessageBox::Exclamation);
        restoreBox();
        return false;
    }
    // Nothing is decided here when a stored document would replace the lines or no lines are at
    // risk; loadNumber goes on with its own checks and question.
    if (*held || !m_hooks.unsaved || !m_hooks.unsaved())
        return std::nullopt;
    // Nothing would take the unsaved lines' place: a new document takes the number with
    // them, a loaded one keeps its own.
    if (m_hooks.unknownNumber == UnknownNumber::NewDocument && !m_doc.isLoaded()) {
        // The clear hook is not called, which is what keeps the typed lines on the screen under
        // their new number.
        showNewText(typed);
        return true;
    }
    // Words are chosen in order: `notStoredOverUnsaved`, then `notFound`, then the default built
    // from `what`.
    const QString& said = m_hooks.texts.notStoredOverUnsaved;
    MessageBox::show(said.isEmpty() ? text(m_hooks.texts.notFound, m_hooks.what + QStringLiteral(" NOT FOUND"))
                                    : said.contains(QLatin1String("%1")) ? said.arg(number) : said);
    restoreBox();
    return false;
}

bool DocumentScreen::change(const Change& c)
{
    // DELETE's steps run with the change's right, words and store, then DELETE's own
    // come back.
    Hooks& h = m_hooks;
    // Copies, not references, since the same members are overwritten next. The title is not among
    // them, so a change shows the screen's own title.
    auto own = std::tuple(h.mayDelete, h.texts.notAuthorised, h.texts.deleteQuestion, h.texts.notDeleted,
                          h.texts.nothingDeleted, h.texts.deleted, h.remove, h.removed);
    // remove() reads these members when it runs, which is why replacing them is enough. An unset
    // `after` replaces the removed hook too, so DELETE's follow-up does not run for a change.
    std::tie(h.mayDelete, h.texts.notAuthorised, h.texts.deleteQuestion, h.texts.notDeleted, h.texts.nothingDeleted,
             h.texts.deleted, h.remove, h.removed) =
        std::tuple(c.may, c.notAuthorised, c.question,
                   c.notDone.isEmpty() ? QStringLiteral("THE %1 WAS NOT CHANGED: ").arg(h.what) : c.notDone,
                   c.nothingChanged, c.done, c.act, c.after);
    const bool changed = remove();
    std::tie(h.mayDelete, h.texts.notAuthorised, h.texts.deleteQuestion, h.texts.notDeleted, h.texts.nothingDeleted,
             h.texts.deleted, h.remove, h.removed) = std::move(own);
    return changed;
}

bool DocumentScreen::enteredAsConfigured(const QString& typed)
{
    const bool unsaved = m_hooks.unsaved && m_hooks.unsaved();
    // Blank counts as a new document only with nothing unsaved, so clearing here cannot lose typed
    // lines.
    if (m_hooks.blankIsNew && typed.trimmed().isEmpty() && !unsaved) {
        if (m_hooks.clear)
            m_hooks.clear();
        showNewText(QString());
    } else if (const qint64 number = billload::billNumberOf(typed);
               m_hooks.enterRereads && number > 0 && numtext::number(typed) && m_doc.names(typed)) {
        // Still true after a failed or declined reread: false would let numberEntered treat the
        // text as the number already shown and move on.
        if (!loadNumber(number))
            return true;
    } else {
        return false;
    }
    if (m_hooks.numberDone)
        m_hooks.numberDone();
    return true;
}

bool DocumentScreen::loadNumber(qint64 number, const QString& notFound)
{
    // An empty `notFound` brings the default built from `what`, not the screen's own words,
    // because those are set aside during the call.
    const QString own = std::exchange(m_hooks.texts.notFound, notFound);
    const bool loaded = loadNumber(number);
    m_hooks.texts.notFound = own;
    return loaded;
}

bool DocumentScreen::takeHandOver(const QString& notFound)
{
    const QString own = std::exchange(m_hooks.texts.notFound, notFound);
    const bool loaded = takeHandOver();
    m_hooks.texts.notFound = own;
    return loaded;
}

bool DocumentScreen::remove(const Texts& texts, const std::function<Status(db::Tx&, qint64)>& step)
{
    // The whole set of words is replaced, so a field left empty in `texts` is empty for this run:
    // no `deleteQuestion` means no question. The mayDelete and removed hooks remain DELETE's.
    const Texts ownTexts = std::exchange(m_hooks.texts, texts);
    const auto ownStep = std::exchange(m_hooks.remove, step);
    const bool done = remove();
    m_hooks.texts = ownTexts;
    m_hooks.remove = ownStep;
    return done;
}
