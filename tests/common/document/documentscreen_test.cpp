// The document flow every document screen is configured from: the number box and the
// document it names, the question before unsaved lines go, SAVE and DELETE in one unit
// of work, and a number handed over by another screen. A small screen of a number box
// and a text box over a table of its own stands in for a bill.
#include "common/document/documentscreen.h"
#include "db/database.h"
#include "db/tx.h"
#include "qtprint.h"
#include "formdriver.h"
#include "testenv.h"

#include <QApplication>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QWidget>
#include <functional>

namespace {

// The stand-in document is the body box's text.
using TextScreen = DocumentScreen<QString>;

class Screen
{
public:
    explicit Screen(TestEnv& env, DocumentFlow::UnknownNumber unknown = DocumentFlow::UnknownNumber::NotFound,
                    const std::function<void(TextScreen::Hooks&)>& configure = nullptr)
        : m_env(env)
    {
        env.exec(QStringLiteral("CREATE TABLE DOCS (NO INTEGER PRIMARY KEY, BODY TEXT)"));
        number = new QLineEdit(&window);
        body = new QLineEdit(&window);
        // The body below the number box, each where the clerk's click can reach it.
        body->move(0, number->sizeHint().height() + 4);
        TextScreen::Hooks h;
        h.what = QStringLiteral("BILL");
        h.unknownNumber = unknown;
        h.texts.savedAs = QStringLiteral("THE BILL WAS SAVED AS BILL NO. ");
        h.texts.deleteQuestion = QStringLiteral("DELETE BILL NO. %1 ?");
        h.texts.nothingDeleted = QStringLiteral("NO BILL IS STORED UNDER NO. %1");
        h.load = [this](qint64 n) -> Result<bool> {
            ++loads;
            if (failReads)
                return Status::failure(QStringLiteral("database is locked"));
            const QVariant b = m_env.scalar(QStringLiteral("SELECT BODY FROM DOCS WHERE NO = ?"), {n});
            if (!b.isValid())
                return false;
            body->setText(b.toString());
            shownBody = body->text();
            doc->shownLoaded(n);
            return true;
        };
        h.unsaved = [this] { return body->text() != shownBody; };
        h.clear = [this] {
            body->clear();
            shownBody.clear();
        };
        h.numberDone = [this] { body->setFocus(); };
        h.gather = [this]() -> Result<QString> {
            if (body->text().isEmpty())
                return Status::refusal(QStringLiteral("NOTHING TO SAVE"));
            return body->text();
        };
        h.save = [this](db::Tx& tx, const QString& doc, billnumber::LoadedFrom from) -> Result<qint64> {
            const qint64 n = from.any() ? from.number() : billload::billNumberOf(number->text()) + renumberBy;
            QSqlQuery q(tx.db());
            q.prepare(QStringLiteral("INSERT OR REPLACE INTO DOCS (NO, BODY) VALUES (?, ?)"));
            q.addBindValue(n);
            q.addBindValue(doc);
            if (!q.exec())
                return Status::failure(q.lastError().text());
            if (failAfterWrite)
                return Status::failure(QStringLiteral("disk full"));
            return n;
        };
        h.notSaved = [this](const Status& s) { notSavedKinds << s.kind(); };
        h.saved = [this](qint64 n, const QString& doc) {
            savedAs << n;
            shownBody = doc;
        };
        h.remove = [](db::Tx& tx, qint64 n) -> Status {
            QSqlQuery q(tx.db());
            q.prepare(QStringLiteral("DELETE FROM DOCS WHERE NO = ?"));
            q.addBindValue(n);
            if (!q.exec())
                return Status::failure(q.lastError().text());
            return Status::success(q.numRowsAffected());
        };
        h.removed = [this] { ++removedCount; };
        if (configure)
            configure(h);
        doc = new TextScreen(number, std::move(h));
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void store(qint64 n, const QString& b)
    {
        m_env.exec(QStringLiteral("INSERT INTO DOCS (NO, BODY) VALUES (?, ?)"), {n, b});
    }
    QString stored(qint64 n) const
    {
        return m_env.scalar(QStringLiteral("SELECT BODY FROM DOCS WHERE NO = ?"), {n}).toString();
    }
    int rows() const { return m_env.count(QStringLiteral("DOCS")); }
    // The clerk clicks into the number box, types over it and presses Enter.
    void typeNumber(const QString& t)
    {
        retype(number, t);
        ASSERT_TRUE(number->hasFocus());
        QTest::keyClick(number, Qt::Key_Return);
    }
    // Types at the end of the body, clicked into first where the focus stands elsewhere.
    void typeBody(const QString& t)
    {
        if (!body->hasFocus())
            QTest::mouseClick(body, Qt::LeftButton);
        ASSERT_TRUE(body->hasFocus());
        QTest::keyClick(body, Qt::Key_End);
        QTest::keyClicks(body, t);
    }

    QWidget window;
    QLineEdit* number;
    QLineEdit* body;
    TextScreen* doc;
    QString shownBody;
    int loads = 0;
    int removedCount = 0;
    bool failReads = false;
    bool failAfterWrite = false;
    qint64 renumberBy = 0;
    QList<Status::Kind> notSavedKinds;
    QList<qint64> savedAs;

private:
    TestEnv& m_env;
};

} // namespace

TEST(DocumentScreen, TheNumberBoxLoadsAStoredDocumentOnlyByAWholeNumberAndShowsItsOwnNumberOtherwise)
{
    TestEnv env;
    Screen s(env);
    s.store(12, QStringLiteral("TWELVE"));
    s.store(1250, QStringLiteral("GROUPED"));
    s.doc->showNew(13);

    struct Case
    {
        const char* typed;
        QStringList said;
        QString box;
        QString body;
    } cases[] = {
        {"12abc", {"BILL NOT FOUND"}, "13", ""},
        {"99", {"BILL NOT FOUND"}, "13", ""},
        {"0", {"BILL NOT FOUND"}, "13", ""},
        {"1,2", {"BILL NOT FOUND"}, "13", ""},
        {"12,50", {"BILL NOT FOUND"}, "13", ""},
        {"abc", {"BILL NOT FOUND"}, "13", ""},
        {"12", {}, "12", "TWELVE"},
        {"12,500", {"BILL NOT FOUND"}, "12", "TWELVE"},
        {"1,250", {}, "1250", "GROUPED"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        env.msgs.clear();
        s.typeNumber(QString::fromLatin1(c.typed));
        EXPECT_EQ(env.msgs.texts(), c.said);
        EXPECT_EQ(s.number->text(), c.box);
        EXPECT_EQ(s.body->text(), c.body);
    }
    EXPECT_EQ(s.doc->shown().actsOn(), 1250);
    EXPECT_TRUE(s.body->hasFocus());
}

// A new document's number that another desk stored meanwhile: typed again (by Enter, or
// by leaving where leaving loads) it opens the stored document, asking first over
// unsaved lines; the new document's save takes the next free number and says which.
TEST(DocumentScreen, ANewDocumentsNumberAnotherDeskTookOpensTheirsWhenTypedAndTheSaveSaysTheNumberTaken)
{
    const struct Way
    {
        const char* name;
        DocumentFlow::LeavingNumber leaving;
        Qt::Key key;
    } ways[] = {{"Enter", DocumentFlow::LeavingNumber::ShowsAgain, Qt::Key_Return},
                {"leaving", DocumentFlow::LeavingNumber::Loads, Qt::Key_Tab}};
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        TestEnv env;
        Screen s(env, DocumentFlow::UnknownNumber::NotFound, [&](TextScreen::Hooks& h) {
            h.leavingNumber = way.leaving;
            h.texts.savedAs.clear();
            h.storedMark = [&env](qint64 n) -> Result<QByteArray> {
                return env.scalar(QStringLiteral("SELECT BODY FROM DOCS WHERE NO = ?"), {n}).toString().toUtf8();
            };
            // A new document takes the box's number at the save, or the next free one when
            // that is stored, as the document stores do.
            h.save = [&s](db::Tx& tx, const QString& doc, billnumber::LoadedFrom from) -> Result<qint64> {
                const qint64 typed = from.any() ? from.number() : billload::typedNumber(s.number->text());
                QSqlQuery q(tx.db());
                q.prepare(QStringLiteral("SELECT CASE WHEN ? OR NOT EXISTS (SELECT 1 FROM DOCS WHERE NO = ?) THEN ? "
                                         "ELSE (SELECT MAX(NO) + 1 FROM DOCS) END"));
                for (const QVariant& v : {QVariant(from.any()), QVariant(typed), QVariant(typed)})
                    q.addBindValue(v);
                if (!q.exec() || !q.next())
                    return Status::failure(q.lastError().text());
                const qint64 n = q.value(0).toLongLong();
                q.prepare(QStringLiteral("INSERT OR REPLACE INTO DOCS (NO, BODY) VALUES (?, ?)"));
                q.addBindValue(n);
                q.addBindValue(doc);
                if (!q.exec())
                    return Status::failure(q.lastError().text());
                return n;
            };
        });
        const auto typeAndGo = [&](const QString& typed) {
            if (!typed.isNull())
                retype(s.number, typed);
            else
                QTest::mouseClick(s.number, Qt::LeftButton);
            ASSERT_TRUE(s.number->hasFocus());
            QTest::keyClick(s.number, way.key);
        };
        s.doc->showNew(13);
        s.store(13, QStringLiteral("THEIRS"));

        // The box passed as it was proposed keeps the new document.
        typeAndGo(QString());
        EXPECT_TRUE(env.msgs.texts().isEmpty());
        EXPECT_EQ(s.loads, 0);
        // Typed over unsaved lines, it asks; No keeps them.
        s.typeBody(QStringLiteral("MINE"));
        env.answer(MessageBox::No);
        typeAndGo(QStringLiteral("13"));
        EXPECT_EQ(env.msgs.texts(), QStringList{"THE LINES ON THE SCREEN ARE NOT SAVED. LOAD BILL NO. 13 ?"});
        EXPECT_EQ(s.body->text(), "MINE");
        EXPECT_EQ(s.number->text(), "13");

        env.msgs.clear();
        EXPECT_TRUE(s.doc->save());
        EXPECT_EQ(env.msgs.texts(), QStringList{"THE BILL WAS SAVED AS BILL NO. 14"});
        EXPECT_EQ(s.number->text(), "14");
        EXPECT_EQ(s.doc->shown().actsOn(), 14);
        EXPECT_EQ((QStringList{s.stored(13), s.stored(14)}), (QStringList{"THEIRS", "MINE"}));

        // Typed with nothing unsaved, it opens the other desk's document unasked.
        env.msgs.clear();
        typeAndGo(QStringLiteral("13"));
        EXPECT_TRUE(env.msgs.texts().isEmpty());
        EXPECT_EQ(s.body->text(), "THEIRS");
        EXPECT_EQ(s.doc->shown().actsOn(), 13);
        // A new document's number none took, typed again, is still the new document's.
        s.doc->showNew(15);
        typeAndGo(QStringLiteral("15"));
        EXPECT_TRUE(env.msgs.texts().isEmpty());
        EXPECT_EQ(s.number->text(), "15");
        EXPECT_FALSE(s.doc->shown().isLoaded());
    }
}

TEST(DocumentScreen, AnUnknownNumberCanBeTheNewDocumentsAndAFailedReadSaysWhyAndKeepsTheScreen)
{
    TestEnv env;
    Screen s(env, DocumentFlow::UnknownNumber::NewDocument);
    s.store(12, QStringLiteral("TWELVE"));
    s.doc->showNew(13);
    s.typeNumber(QStringLiteral("12"));
    s.typeNumber(QStringLiteral("40"));
    EXPECT_TRUE(env.msgs.texts().isEmpty());
    EXPECT_EQ(s.number->text(), "40");
    EXPECT_EQ(s.body->text(), "");
    EXPECT_EQ(s.doc->shown().actsOn(), 0);

    s.typeNumber(QStringLiteral("12"));
    s.failReads = true;
    s.typeNumber(QStringLiteral("40"));
    EXPECT_EQ(env.msgs.texts(), QStringList{"database is locked"});
    EXPECT_EQ(s.number->text(), "12");
    EXPECT_EQ(s.body->text(), "TWELVE");
}

TEST(DocumentScreen, UnsavedLinesGoOnlyAfterTheClerkSaysYes)
{
    TestEnv env;
    Screen s(env);
    s.store(12, QStringLiteral("TWELVE"));
    s.store(14, QStringLiteral("FOURTEEN"));
    s.typeNumber(QStringLiteral("12"));
    s.typeBody(QStringLiteral(" CHANGED"));

    env.answer(MessageBox::No);
    s.typeNumber(QStringLiteral("14"));
    EXPECT_EQ(env.msgs.texts(), QStringList{"THE LINES ON THE SCREEN ARE NOT SAVED. LOAD BILL NO. 14 ?"});
    EXPECT_EQ(s.number->text(), "12");
    EXPECT_EQ(s.body->text(), "TWELVE CHANGED");

    env.answer(MessageBox::No);
    EXPECT_FALSE(s.doc->mayQuit());
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    s.typeNumber(QStringLiteral("14"));
    EXPECT_EQ(s.body->text(), "FOURTEEN");
    EXPECT_TRUE(s.doc->mayQuit());
}

TEST(DocumentScreen, ASaveIsOneUnitOfWorkThatRefusesFailsOrStoresUnderTheNumberItShows)
{
    TestEnv env;
    Screen s(env);
    s.store(5, QStringLiteral("FIVE"));
    s.doc->showNew(6);

    // Refused at gathering: nothing tried.
    EXPECT_FALSE(s.doc->save());
    EXPECT_EQ(env.msgs.texts(), QStringList{"NOTHING TO SAVE"});
    // Failed after a write: the write is undone and the reason follows the prefix.
    s.typeBody(QStringLiteral("SIX"));
    s.failAfterWrite = true;
    env.msgs.clear();
    EXPECT_FALSE(s.doc->save());
    EXPECT_EQ(env.msgs.texts(), QStringList{"THE BILL WAS NOT SAVED: disk full"});
    EXPECT_EQ(s.rows(), 1);
    EXPECT_EQ(s.notSavedKinds, (QList<Status::Kind>{Status::Kind::Refused, Status::Kind::Failed}));

    // Stored under another number than the box showed: the box shows it and says so.
    s.failAfterWrite = false;
    s.renumberBy = 1;
    env.msgs.clear();
    EXPECT_TRUE(s.doc->save());
    EXPECT_EQ(env.msgs.texts(), QStringList{"THE BILL WAS SAVED AS BILL NO. 7"});
    EXPECT_EQ(s.number->text(), "7");
    EXPECT_EQ(s.stored(7), "SIX");
    // Saved again, it replaces the document it now shows.
    s.typeBody(QStringLiteral("!"));
    env.msgs.clear();
    EXPECT_TRUE(s.doc->save());
    EXPECT_TRUE(env.msgs.texts().isEmpty());
    EXPECT_EQ(s.stored(7), "SIX!");
    EXPECT_EQ(s.rows(), 2);
    EXPECT_EQ(s.savedAs, (QList<qint64>{7, 7}));

    // A document stored as cancelled is not saved again.
    s.doc->shownLoaded(5, true);
    env.msgs.clear();
    EXPECT_FALSE(s.doc->save());
    EXPECT_EQ(env.msgs.texts(), QStringList{billload::cancelledRefusal("BILL", 5)});
    EXPECT_EQ(s.stored(5), "FIVE");
}

TEST(DocumentScreen, DeleteActsOnlyOnTheLoadedDocumentAfterTheQuestion)
{
    TestEnv env;
    Screen s(env);
    s.store(5, QStringLiteral("FIVE"));
    s.doc->showNew(6);
    EXPECT_FALSE(s.doc->remove());
    EXPECT_EQ(env.msgs.texts(), QStringList{billload::nothingLoadedMessage("BILL")});

    s.typeNumber(QStringLiteral("5"));
    env.msgs.clear();
    env.answer(MessageBox::No);
    EXPECT_FALSE(s.doc->remove());
    EXPECT_EQ(s.rows(), 1);

    // Another workstation removed it first: said, nothing else.
    env.exec(QStringLiteral("DELETE FROM DOCS"));
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    EXPECT_FALSE(s.doc->remove());
    EXPECT_EQ(env.msgs.texts(), (QStringList{"DELETE BILL NO. 5 ?", "NO BILL IS STORED UNDER NO. 5"}));
    EXPECT_EQ(s.removedCount, 0);

    s.store(5, QStringLiteral("FIVE"));
    env.answer(MessageBox::Yes);
    EXPECT_TRUE(s.doc->remove());
    EXPECT_EQ(s.rows(), 0);
    EXPECT_EQ(s.removedCount, 1);
}

TEST(DocumentScreen, ANumberHandedOverIsLoadedOnceAndTheScreensOwnWritesAreNone)
{
    TestEnv env;
    Screen s(env);
    s.store(12, QStringLiteral("TWELVE"));
    s.doc->showNew(13);
    QTest::mouseClick(s.body, Qt::LeftButton);
    EXPECT_FALSE(s.doc->takeHandOver());

    // Another screen writes the number, then the screen is activated.
    s.number->setText(QStringLiteral("12"));
    EXPECT_TRUE(s.doc->takeHandOver());
    EXPECT_EQ(s.body->text(), "TWELVE");
    EXPECT_FALSE(s.doc->takeHandOver());
    EXPECT_EQ(s.loads, 1);

    // What the screen puts, and what the clerk types, hands nothing over.
    s.doc->put(QStringLiteral("13"));
    EXPECT_FALSE(s.doc->takeHandOver());
    QTest::mouseClick(s.number, Qt::LeftButton);
    ASSERT_TRUE(s.number->hasFocus());
    QTest::keyClick(s.number, Qt::Key_End);
    QTest::keyClick(s.number, Qt::Key_Backspace);
    QTest::mouseClick(s.body, Qt::LeftButton);
    EXPECT_FALSE(s.doc->takeHandOver());
    EXPECT_EQ(s.loads, 1);
}

namespace {

// The screen asking whether a number holds a document before the question about
// unsaved lines, as the vouchers do: "99" holds none, "77" belongs to another kind.
void askStoredFirst(TextScreen::Hooks& h, TestEnv& env)
{
    h.texts.notStoredOverUnsaved = QStringLiteral("NO BILL NO. %1 IS STORED");
    h.stored = [&env](qint64 n) -> Result<bool> {
        if (n == 77)
            return Result<bool>::refusal(QStringLiteral("77 IS A RECEIPT'S NUMBER"));
        return env.scalar(QStringLiteral("SELECT COUNT(*) FROM DOCS WHERE NO = ?"), {n}).toInt() > 0;
    };
}

} // namespace

TEST(DocumentScreen, AskedFirstWhetherANumberIsStoredUnsavedLinesAreAskedAboutOnlyBeforeAStoredDocument)
{
    TestEnv env;
    Screen s(env, DocumentFlow::UnknownNumber::NewDocument,
             [&env](TextScreen::Hooks& h) { askStoredFirst(h, env); });
    s.store(12, QStringLiteral("TWELVE"));
    s.doc->showNew(13);

    // A new document's unsaved lines take a free number typed for them, unasked.
    s.typeBody(QStringLiteral("NEW"));
    s.typeNumber(QStringLiteral("99"));
    EXPECT_TRUE(env.msgs.texts().isEmpty());
    EXPECT_EQ(s.number->text(), "99");
    EXPECT_EQ(s.body->text(), "NEW");
    EXPECT_EQ(s.loads, 0);

    // A number of another kind is refused before anything is asked.
    s.typeNumber(QStringLiteral("77"));
    EXPECT_EQ(env.msgs.texts(), QStringList{"77 IS A RECEIPT'S NUMBER"});
    EXPECT_EQ(s.number->text(), "99");

    // A stored one is asked about; Yes loads it.
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    s.typeNumber(QStringLiteral("12"));
    EXPECT_EQ(env.msgs.texts(), QStringList{"THE LINES ON THE SCREEN ARE NOT SAVED. LOAD BILL NO. 12 ?"});
    EXPECT_EQ(s.body->text(), "TWELVE");

    // A loaded document's unsaved lines stay under its number when the typed one holds none.
    s.typeBody(QStringLiteral(" CHANGED"));
    env.msgs.clear();
    s.typeNumber(QStringLiteral("99"));
    EXPECT_EQ(env.msgs.texts(), QStringList{"NO BILL NO. 99 IS STORED"});
    EXPECT_EQ(s.number->text(), "12");
    EXPECT_EQ(s.body->text(), "TWELVE CHANGED");
    EXPECT_EQ(s.doc->shown().actsOn(), 12);
}

TEST(DocumentScreen, EnterCanReadTheShownDocumentAgainAndABlankBoxCanStartANewOne)
{
    TestEnv env;
    Screen s(env, DocumentFlow::UnknownNumber::NotFound, [](TextScreen::Hooks& h) {
        h.enterRereads = true;
        h.blankIsNew = true;
    });
    s.store(12, QStringLiteral("TWELVE"));
    s.typeNumber(QStringLiteral("12"));
    s.typeBody(QStringLiteral(" CHANGED"));
    auto enterBlank = [&s] {
        retype(s.number, QString());
        ASSERT_TRUE(s.number->hasFocus());
        QTest::keyClick(s.number, Qt::Key_Return);
    };

    // Over unsaved lines a blank box is the shown number again; the same number asks.
    enterBlank();
    EXPECT_EQ(s.number->text(), "12");
    env.answer(MessageBox::Yes);
    s.typeNumber(QStringLiteral("12"));
    EXPECT_EQ(env.msgs.texts(), QStringList{"THE LINES ON THE SCREEN ARE NOT SAVED. LOAD BILL NO. 12 ?"});
    EXPECT_EQ(s.body->text(), "TWELVE");
    EXPECT_EQ(s.loads, 2);

    // Nothing unsaved: a blank box empties the screen for a new document.
    enterBlank();
    EXPECT_EQ(s.number->text(), "");
    EXPECT_EQ(s.body->text(), "");
    EXPECT_FALSE(s.doc->shown().isLoaded());
    EXPECT_TRUE(s.body->hasFocus());
}

TEST(DocumentScreen, AChangeOtherThanDeleteTakesDeletesStepsWithItsOwnWordsAndLeavesDeletesAlone)
{
    TestEnv env;
    Screen s(env);
    s.store(5, QStringLiteral("FIVE"));
    bool may = false;
    int after = 0;
    DocumentFlow::Change cancel;
    cancel.may = [&may] { return Result<bool>(may); };
    cancel.notAuthorised = QStringLiteral("NOT YOURS TO CANCEL");
    cancel.question = QStringLiteral("CANCEL BILL NO. %1 ?");
    cancel.done = QStringLiteral("BILL CANCELLED");
    cancel.act = [&](db::Tx& tx, qint64 n) -> Status {
        QSqlQuery q(tx.db());
        q.prepare(QStringLiteral("UPDATE DOCS SET BODY = 'CANCELLED' WHERE NO = ?"));
        q.addBindValue(n);
        if (!q.exec())
            return Status::failure(q.lastError().text());
        if (s.failAfterWrite)
            return Status::failure(QStringLiteral("disk full"));
        return Status::success(q.numRowsAffected());
    };
    cancel.after = [&after] { ++after; };

    EXPECT_FALSE(s.doc->change(cancel));
    s.typeNumber(QStringLiteral("5"));
    may = true;
    s.failAfterWrite = true;
    env.answer(MessageBox::Yes);
    EXPECT_FALSE(s.doc->change(cancel));
    s.failAfterWrite = false;
    env.answer(MessageBox::Yes);
    EXPECT_TRUE(s.doc->change(cancel));
    EXPECT_EQ(env.msgs.texts(), (QStringList{"NOT YOURS TO CANCEL", "CANCEL BILL NO. 5 ?",
                                             "THE BILL WAS NOT CHANGED: disk full", "CANCEL BILL NO. 5 ?",
                                             "BILL CANCELLED"}));
    EXPECT_EQ(s.stored(5), "CANCELLED");
    EXPECT_EQ(after, 1);

    // DELETE keeps its own words and store.
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    EXPECT_TRUE(s.doc->remove());
    EXPECT_EQ(env.msgs.texts(), QStringList{"DELETE BILL NO. 5 ?"});
    EXPECT_EQ(s.rows(), 0);
    EXPECT_EQ(s.removedCount, 1);
}

// A screen whose reading says its own refusal (its words, its icon, its focus) stops
// the save there: the flow says nothing after it, and a later reading that passes stores
// the document it read.
TEST(DocumentScreen, ARefusalTheReadingSaidItselfIsNotSaidAgain)
{
    TestEnv env;
    Screen s(env, DocumentFlow::UnknownNumber::NotFound, [&s](TextScreen::Hooks& h) {
        h.gather = [&s]() -> Result<QString> {
            if (s.body->text() == "BAD") {
                MessageBox::show(QStringLiteral("THE BODY IS BAD"), MessageBox::OkOnly, MessageBox::Information);
                return DocumentFlow::refusalSaid();
            }
            return s.body->text().toLower();
        };
    });
    s.doc->showNew(6);
    s.typeBody(QStringLiteral("BAD"));
    EXPECT_FALSE(s.doc->save());
    ASSERT_EQ(env.msgs.shown.size(), 1u);
    EXPECT_EQ(env.msgs.shown[0].text, "THE BODY IS BAD");
    EXPECT_EQ(env.msgs.shown[0].icon, MessageBox::Information);
    EXPECT_TRUE(s.notSavedKinds.isEmpty());
    EXPECT_EQ(s.rows(), 0);

    s.body->clear();
    s.typeBody(QStringLiteral("GOOD"));
    EXPECT_TRUE(s.doc->save());
    EXPECT_EQ(s.stored(6), "good");
    EXPECT_EQ(s.shownBody, "good");
}

// A document numbered by a text (an IPD number such as "7A") is marked loaded by its
// screen; its store names no number, so the box keeps the text, and a change acts on it
// once loaded. A right that said its own refusal is not said again.
TEST(DocumentScreen, ADocumentNumberedByATextKeepsItsBoxAndIsChangedOnceLoaded)
{
    TestEnv env;
    QStringList stored;
    Screen s(env, DocumentFlow::UnknownNumber::NotFound, [&stored](TextScreen::Hooks& h) {
        h.save = [&stored](db::Tx&, const QString& doc, billnumber::LoadedFrom from) -> Result<qint64> {
            stored << doc + (from.any() ? " OVER" : "");
            return 0;
        };
    });
    s.doc->showNewText(QStringLiteral("7A"));
    s.typeBody(QStringLiteral("SEVEN"));
    EXPECT_TRUE(s.doc->save());
    EXPECT_EQ(s.number->text(), "7A");
    EXPECT_EQ(stored, QStringList{"SEVEN"});
    EXPECT_EQ(s.savedAs, QList<qint64>{0});
    EXPECT_TRUE(env.msgs.texts().isEmpty());

    bool mayChange = false;
    QList<qint64> actedOn;
    DocumentFlow::Change c;
    c.may = [&]() -> Result<bool> {
        if (mayChange)
            return true;
        MessageBox::show(QStringLiteral("NOT THIS ONE"));
        return DocumentFlow::refusalSaid();
    };
    c.act = [&](db::Tx&, qint64 n) {
        actedOn << n;
        return Status::success(1);
    };
    c.done = QStringLiteral("CHANGED");
    // Shown new, nothing is loaded: the right is read, then nothing loaded is said.
    mayChange = true;
    EXPECT_FALSE(s.doc->change(c));
    EXPECT_EQ(env.msgs.texts(), QStringList{billload::nothingLoadedMessage("BILL")});

    s.doc->shownLoadedText(QStringLiteral("7A"));
    env.msgs.clear();
    mayChange = false;
    EXPECT_FALSE(s.doc->change(c));
    EXPECT_EQ(env.msgs.texts(), QStringList{"NOT THIS ONE"});
    mayChange = true;
    env.msgs.clear();
    EXPECT_TRUE(s.doc->change(c));
    EXPECT_EQ(env.msgs.texts(), QStringList{"CHANGED"});
    EXPECT_EQ(actedOn, QList<qint64>{0});
    EXPECT_EQ(s.number->text(), "7A");
}

TEST(DocumentScreen, AScreenWhoseQuitAlwaysAsksAsksOverAnEmptyScreenToo)
{
    TestEnv env;
    QWidget window;
    auto* box = new QLineEdit(&window);
    TextScreen::Hooks h;
    h.what = QStringLiteral("BILL");
    h.unsaved = [] { return false; };
    h.quitAlwaysAsks = true;
    auto* doc = new TextScreen(box, std::move(h));
    env.answer(MessageBox::No);
    EXPECT_FALSE(doc->mayQuit());
    env.answer(MessageBox::Yes);
    EXPECT_TRUE(doc->mayQuit());
    EXPECT_EQ(env.msgs.texts(), (QStringList{"DO WANT TO QUIT ", "DO WANT TO QUIT "}));
}

// A date the clerk types over the loaded document's is work the quit question asks about,
// as unsaved lines are; the screen's own writes of a date are none, and showing the
// document again (a load, a save) takes the typed date as the document's.
TEST(DocumentScreen, ADateTypedOverTheShownOneIsAskedAboutBeforeItGoes)
{
    TestEnv env;
    QLineEdit* date = nullptr;
    Screen s(env, DocumentFlow::UnknownNumber::NotFound, [&](TextScreen::Hooks& h) {
        date = new QLineEdit(&s.window);
        date->move(0, 2 * (date->sizeHint().height() + 4));
        h.dateBox = date;
    });
    s.store(5, QStringLiteral("FIVE"));
    s.typeNumber(QStringLiteral("5"));
    date->setText(QStringLiteral("02/06/2025"));
    EXPECT_TRUE(s.doc->mayQuit());
    EXPECT_TRUE(env.msgs.texts().isEmpty());

    QTest::mouseClick(date, Qt::LeftButton);
    ASSERT_TRUE(date->hasFocus());
    QTest::keyClick(date, Qt::Key_End);
    QTest::keyClicks(date, QStringLiteral("7"));
    env.answer(MessageBox::No);
    EXPECT_FALSE(s.doc->mayQuit());
    EXPECT_EQ(env.msgs.texts(), QStringList{"DO WANT TO QUIT "});
    EXPECT_EQ(date->text(), "02/06/20257") << "No keeps the date typed";

    env.msgs.clear();
    ASSERT_TRUE(s.doc->save());
    EXPECT_TRUE(s.doc->mayQuit());
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << "the saved document holds its date";
}

// A screen that another screen marks when it hands a number over (an opened-from-list
// flag) takes the box's number even when it is the one on the screen: writing the same
// text again changes nothing the box sees. The question before unsaved lines go still
// comes first, and the mark is spent once read.
TEST(DocumentScreen, AMarkedHandOverLoadsTheNumberOnTheScreenAgainAfterTheQuestion)
{
    TestEnv env;
    QWidget window;
    auto* number = new QLineEdit(&window);
    auto* body = new QLineEdit(&window);
    QString shownBody;
    bool marked = false;
    int loads = 0;
    TextScreen* doc = nullptr;
    TextScreen::Hooks h;
    h.what = QStringLiteral("BILL");
    h.load = [&](qint64 n) -> Result<bool> {
        ++loads;
        body->setText(QStringLiteral("STORED %1").arg(n));
        shownBody = body->text();
        doc->shownLoaded(n);
        return true;
    };
    h.unsaved = [&] { return body->text() != shownBody; };
    h.handOverMarked = [&] { return std::exchange(marked, false); };
    doc = new TextScreen(number, std::move(h));
    window.show();
    QApplication::setActiveWindow(&window);
    QTest::mouseClick(body, Qt::LeftButton);

    // Another screen writes the number as it hands it over.
    number->setText(QStringLiteral("12"));
    marked = true;
    EXPECT_TRUE(doc->takeHandOver());
    retype(body, QStringLiteral("EDITED"));

    // The same number handed over again: asked, and No keeps the edit.
    number->setText(QStringLiteral("12"));
    marked = true;
    env.answer(MessageBox::No);
    EXPECT_FALSE(doc->takeHandOver());
    EXPECT_EQ(env.msgs.texts(), QStringList{"THE LINES ON THE SCREEN ARE NOT SAVED. LOAD BILL NO. 12 ?"});
    EXPECT_EQ(body->text(), "EDITED");
    EXPECT_FALSE(doc->takeHandOver());
    EXPECT_EQ(loads, 1);

    // Unmarked, the number on the screen is no hand-over; marked, Yes loads it afresh.
    number->setText(QStringLiteral("12"));
    EXPECT_FALSE(doc->takeHandOver());
    marked = true;
    env.answer(MessageBox::Yes);
    EXPECT_TRUE(doc->takeHandOver());
    EXPECT_EQ(body->text(), "STORED 12");
}

TEST(DocumentScreen, AScreenCanTakeAHandedOverNumberAsItIsWritten)
{
    TestEnv env;
    env.exec(QStringLiteral("CREATE TABLE DOCS (NO INTEGER PRIMARY KEY, BODY TEXT)"));
    env.exec(QStringLiteral("INSERT INTO DOCS (NO, BODY) VALUES (12, 'TWELVE')"));
    QWidget window;
    auto* number = new QLineEdit(&window);
    auto* body = new QLineEdit(&window);
    TextScreen* doc = nullptr;
    int loads = 0;
    TextScreen::Hooks h;
    h.what = QStringLiteral("BILL");
    h.takesHandOverAtOnce = true;
    h.load = [&](qint64 n) -> Result<bool> {
        ++loads;
        const QVariant b = env.scalar(QStringLiteral("SELECT BODY FROM DOCS WHERE NO = ?"), {n});
        if (!b.isValid())
            return false;
        body->setText(b.toString());
        doc->shownLoaded(n);
        return true;
    };
    doc = new TextScreen(number, std::move(h));
    doc->showNew(13);
    EXPECT_EQ(loads, 0);

    number->setText(QStringLiteral("12"));
    EXPECT_EQ(body->text(), "TWELVE");
    EXPECT_EQ(loads, 1);
    // Taken once; the screen's own writes and an unknown number hand nothing over.
    EXPECT_FALSE(doc->takeHandOver());
    doc->showNew(13);
    doc->shownLoaded(12);
    EXPECT_EQ(loads, 1);
    number->setText(QStringLiteral("99"));
    EXPECT_EQ(env.msgs.texts(), QStringList{"BILL NOT FOUND"});
    EXPECT_EQ(number->text(), "12");
    EXPECT_EQ(loads, 2);
}

TEST(DocumentScreen, ALoadFromAnotherKeyOrAHandOverCanSayItsOwnNotFoundAndThePendingHandOverIsSeenUntilTaken)
{
    TestEnv env;
    Screen s(env);
    s.store(12, QStringLiteral("TWELVE"));
    s.doc->showNew(13);
    QTest::mouseClick(s.body, Qt::LeftButton);

    // Another screen writes the number as it hands it over.
    s.number->setText(QStringLiteral("99"));
    EXPECT_EQ(s.doc->handedOver(), 99);
    EXPECT_FALSE(s.doc->takeHandOver(QStringLiteral("NOT IN THIS BOOK")));
    EXPECT_EQ(s.doc->handedOver(), std::nullopt);
    EXPECT_FALSE(s.doc->loadNumber(98, QStringLiteral("NOT HERE EITHER")));
    // The screen's own words stand again for the loads that follow.
    s.typeNumber(QStringLiteral("97"));
    EXPECT_EQ(env.msgs.texts(), (QStringList{"NOT IN THIS BOOK", "NOT HERE EITHER", "BILL NOT FOUND"}));
    EXPECT_EQ(s.number->text(), "13");
    EXPECT_TRUE(s.doc->loadNumber(12, QStringLiteral("NOT HERE EITHER")));
    EXPECT_EQ(s.body->text(), "TWELVE");
}

TEST(DocumentScreen, AChangeBuiltFromDeletionKeepsDeletesRightAndAfterWithItsOwnWordsAndStep)
{
    TestEnv env;
    Screen s(env);
    s.store(5, QStringLiteral("FIVE"));
    s.typeNumber(QStringLiteral("5"));
    DocumentFlow::Change cancel = s.doc->deletion();
    cancel.question = QStringLiteral("CANCEL IT ?");
    cancel.done = QStringLiteral("CANCELLED");
    cancel.notDone = QStringLiteral("THE BILL WAS NOT CANCELLED: ");
    cancel.title = QStringLiteral("BILL NO. %1");
    const auto mark = [&s](const char* body) {
        return [&s, body](db::Tx& tx, qint64 n) -> Status {
            QSqlQuery q(tx.db());
            q.prepare(QStringLiteral("UPDATE DOCS SET BODY = ? WHERE NO = ?"));
            q.addBindValue(QLatin1String(body));
            q.addBindValue(n);
            if (!q.exec())
                return Status::failure(q.lastError().text());
            if (s.failAfterWrite)
                return Status::failure(QStringLiteral("disk full"));
            return Status::success(q.numRowsAffected());
        };
    };

    // A failure after the write undoes it and says what was not done.
    s.failAfterWrite = true;
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    cancel.act = mark("CANCEL");
    EXPECT_FALSE(s.doc->change(cancel));
    EXPECT_EQ(env.msgs.texts(), (QStringList{"CANCEL IT ?", "THE BILL WAS NOT CANCELLED: disk full"}));
    EXPECT_EQ(s.stored(5), "FIVE");

    s.failAfterWrite = false;
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    env.answer(MessageBox::Ok);
    EXPECT_TRUE(s.doc->change(cancel));
    EXPECT_EQ(env.msgs.texts(), (QStringList{"CANCEL IT ?", "CANCELLED"}));
    ASSERT_EQ(env.msgs.shown.size(), 2);
    EXPECT_EQ(env.msgs.shown[0].title, "BILL NO. 5");
    EXPECT_EQ(env.msgs.shown[1].title, "BILL NO. 5");
    EXPECT_EQ(s.stored(5), "CANCEL");
    EXPECT_EQ(s.removedCount, 1);

    // DELETE keeps its own words and step, untitled.
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    EXPECT_TRUE(s.doc->remove());
    EXPECT_EQ(env.msgs.texts(), QStringList{"DELETE BILL NO. 5 ?"});
    EXPECT_TRUE(env.msgs.shown.front().title.isEmpty());
    EXPECT_EQ(s.rows(), 0);
}

TEST(DocumentScreen, ANumberTheScreenCannotLoadIsSaidBeforeTheUnsavedQuestion)
{
    TestEnv env;
    Screen s(env, DocumentFlow::UnknownNumber::NotFound, [](TextScreen::Hooks& h) {
        h.texts.loadOverUnsaved = QStringLiteral("THE BILL ON THE SCREEN IS NOT SAVED. LEAVE IT?");
        h.stored = [](qint64 n) -> Result<bool> {
            if (n == 99)
                return Result<bool>::refusal(QStringLiteral("NO. 99 IS A VOUCHER'S"));
            return true;
        };
    });
    s.store(12, QStringLiteral("TWELVE"));
    s.doc->showNew(13);
    s.typeBody(QStringLiteral("TYPED"));
    s.typeNumber(QStringLiteral("99"));
    EXPECT_EQ(env.msgs.texts(), QStringList{"NO. 99 IS A VOUCHER'S"});
    EXPECT_EQ(s.loads, 0);
    EXPECT_EQ(s.number->text(), "13");

    // A question without the number is asked as it stands.
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    s.typeNumber(QStringLiteral("12"));
    EXPECT_EQ(env.msgs.texts(), QStringList{"THE BILL ON THE SCREEN IS NOT SAVED. LEAVE IT?"});
    EXPECT_EQ(s.body->text(), "TWELVE");
}

TEST(DocumentScreen, ARefusalTheClerkMayOverruleIsAskedAndYesStoresInAUnitOfWorkOfItsOwn)
{
    TestEnv env;
    bool replacing = false;
    Screen s(env, DocumentFlow::UnknownNumber::NewDocument, [&](TextScreen::Hooks& h) {
        const auto store = h.save;
        // The first store writes, then refuses: that write must not stay.
        h.save = [store](db::Tx& tx, const QString& doc, billnumber::LoadedFrom from) -> Result<qint64> {
            const Result<qint64> n = store(tx, doc, from);
            return n ? Result<qint64>::refusal(QStringLiteral("BILL NO. 5 IS ALREADY SAVED. REPLACE IT"), 1) : n;
        };
        h.mayOverrule = [](const Status& st) { return st.reason() == 1; };
        h.saveOverruling = [store, &replacing](db::Tx& tx, const QString& doc, billnumber::LoadedFrom from) {
            replacing = true;
            return store(tx, doc, from);
        };
    });
    s.store(5, QStringLiteral("FIVE"));
    s.doc->showNew(5);
    s.typeBody(QStringLiteral("NEW"));

    env.answer(MessageBox::No);
    EXPECT_FALSE(s.doc->save());
    EXPECT_EQ(env.msgs.texts(), QStringList{"BILL NO. 5 IS ALREADY SAVED. REPLACE IT"});
    EXPECT_EQ(s.stored(5), "FIVE");
    EXPECT_FALSE(replacing);
    EXPECT_TRUE(s.notSavedKinds.isEmpty());

    env.msgs.clear();
    env.answer(MessageBox::Yes);
    EXPECT_TRUE(s.doc->save());
    EXPECT_TRUE(replacing);
    EXPECT_EQ(s.stored(5), "NEW");
    EXPECT_EQ(s.savedAs, QList<qint64>{5});
}

TEST(DocumentScreen, AChangeSayingNothingLoadedFirstAndReasonsAloneActsAfterItsChecks)
{
    TestEnv env;
    Screen s(env);
    s.store(5, QStringLiteral("FIVE"));
    s.doc->showNew(6);
    bool allowed = false;
    DocumentFlow::Change cancel;
    cancel.nothingLoadedFirst = true;
    cancel.may = [&]() -> Result<bool> { return allowed; };
    cancel.notAuthorised = QStringLiteral("YOU MAY NOT CANCEL");
    cancel.question = QStringLiteral("CANCEL BILL NO. %1 ?");
    cancel.reasonAlone = true;
    cancel.done = QStringLiteral("CANCELLED");
    cancel.act = [&](db::Tx& tx, qint64 n) {
        QSqlQuery q(tx.db());
        q.prepare(QStringLiteral("UPDATE DOCS SET BODY = 'CANCELLED' WHERE NO = ?"));
        q.addBindValue(n);
        if (!q.exec())
            return Status::failure(q.lastError().text());
        return s.failAfterWrite ? Status::failure(QStringLiteral("disk full")) : Status::success();
    };

    // Nothing loaded is said before the right is read.
    EXPECT_FALSE(s.doc->change(cancel));
    EXPECT_EQ(env.msgs.texts(), QStringList{billload::nothingLoadedMessage("BILL")});

    s.typeNumber(QStringLiteral("5"));
    struct Case
    {
        const char* what;
        bool allowed, failAfterWrite;
        MessageBox::Answer answer;
        QStringList said;
        QString stored;
    } cases[] = {
        {"no right", false, false, MessageBox::Yes, {"YOU MAY NOT CANCEL"}, "FIVE"},
        {"no", true, false, MessageBox::No, {"CANCEL BILL NO. 5 ?"}, "FIVE"},
        {"failed", true, true, MessageBox::Yes, {"CANCEL BILL NO. 5 ?", "disk full"}, "FIVE"},
        {"done", true, false, MessageBox::Yes, {"CANCEL BILL NO. 5 ?", "CANCELLED"}, "CANCELLED"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        env.msgs.clear();
        allowed = c.allowed;
        s.failAfterWrite = c.failAfterWrite;
        env.answer(c.answer);
        EXPECT_EQ(s.doc->change(cancel), QString::fromLatin1(c.what) == "done");
        EXPECT_EQ(env.msgs.texts(), c.said);
        EXPECT_EQ(s.stored(5), c.stored);
    }
}

TEST(DocumentScreen, EveryMessageOfSuccessComesWhenAnotherDeskReadsTheWork)
{
    TestEnv env;
    // While each message is on the screen another desk reads the stored bodies.
    QStringList seen;
    env.msgs.whileShown = [&](const MessageBoxScript::Shown& m) {
        seen << m.text + " | "
                    + env.scalarAtAnotherDesk(QStringLiteral("SELECT IFNULL(GROUP_CONCAT(BODY), '-') FROM DOCS")).toString()
                    + (db::inUnitOfWork(db::data()) ? " | with a unit of work open" : "");
    };
    Screen s(env, DocumentFlow::UnknownNumber::NotFound, [&](TextScreen::Hooks& h) {
        h.texts.deleted = QStringLiteral("BILL NO. %1 IS DELETED");
        h.saved = [&s](qint64 n, const QString& doc) {
            s.shownBody = doc;
            MessageBox::show(QStringLiteral("BILL NO. %1 SAVED").arg(n));
        };
    });
    s.doc->showNew(5);
    s.typeBody(QStringLiteral("FIVE"));
    ASSERT_TRUE(s.doc->save());
    DocumentFlow::Change cancel;
    cancel.done = QStringLiteral("BILL NO. %1 IS CANCELLED");
    cancel.act = [](db::Tx& tx, qint64 n) -> Status {
        QSqlQuery q(tx.db());
        q.prepare(QStringLiteral("UPDATE DOCS SET BODY = 'CANCELLED' WHERE NO = ?"));
        q.addBindValue(n);
        return q.exec() ? Status::success(q.numRowsAffected()) : Status::failure(q.lastError().text());
    };
    ASSERT_TRUE(s.doc->change(cancel));
    env.answer(MessageBox::Yes);
    ASSERT_TRUE(s.doc->remove());
    // A refusal leaves no unit of work open while it is said.
    cancel.act = [](db::Tx& tx, qint64) -> Status {
        QSqlQuery(tx.db()).exec(QStringLiteral("INSERT INTO DOCS (NO, BODY) VALUES (9, 'HALF')"));
        return Status::refusal(QStringLiteral("REFUSED"));
    };
    s.store(6, QStringLiteral("SIX"));
    s.typeNumber(QStringLiteral("6"));
    EXPECT_FALSE(s.doc->change(cancel));
    EXPECT_EQ(seen, (QStringList{"BILL NO. 5 SAVED | FIVE", "BILL NO. 5 IS CANCELLED | CANCELLED",
                                 "DELETE BILL NO. 5 ? | CANCELLED", "BILL NO. 5 IS DELETED | -", "REFUSED | SIX"}));
}
