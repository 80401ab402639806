// A unit of work is committed only where its work went through: a commit that follows a
// store's failure writes the part of the document the store wrote before it failed (the
// first employees of a list, the lines before the bad one, the rows a rewrite removed)
// and leaves the rest, while the clerk is told nothing was saved. So every commit in the
// sources stands where the work's outcome was tested before it: under an `if` on it, after
// an `&&`, `||` or `?` in its own statement, or directly after a return of the failure.
// The libraries are read from the build's own lists, so a new file is covered when it is
// added.
#include "screensources.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

namespace {

// Where the statement holding the character at `at` begins: after the `;`, `{` or `}`
// before it, outside any parentheses (a `for`'s or an `if`'s own `;` belong to it).
qsizetype statementStart(const QString& code, qsizetype at)
{
    int depth = 0;
    for (qsizetype i = at - 1; i >= 0; --i) {
        const QChar c = code[i];
        if (c == QLatin1Char(')'))
            ++depth;
        else if (c == QLatin1Char('('))
            --depth;
        else if (depth <= 0 && (c == QLatin1Char(';') || c == QLatin1Char('{') || c == QLatin1Char('}')))
            return i + 1;
    }
    return 0;
}

// Whether `head` (a statement up to the commit) opens with `if (…)`, `else if (…)` or a
// chain of them, each condition closed before the commit: the commit is their body.
bool underAnIf(const QString& head)
{
    static const QRegularExpression opening(QStringLiteral(R"(^\s*(?:else\s+)?if\s*(?:constexpr\s*)?\()"));
    qsizetype at = 0;
    bool any = false;
    for (;;) {
        const QRegularExpressionMatch m = opening.match(head.mid(at));
        if (!m.hasMatch())
            return any;
        qsizetype i = at + m.capturedEnd();
        int depth = 1;
        for (; i < head.size() && depth > 0; ++i) {
            if (head[i] == QLatin1Char('('))
                ++depth;
            else if (head[i] == QLatin1Char(')'))
                --depth;
        }
        // The commit stands in this condition itself (`if (c = tx.commit(); s)`): kept
        // only by an `if` around it.
        if (depth > 0)
            return any;
        any = true;
        at = i;
    }
}

// Whether the statement or block that ends just before `at` (a `;` or a `}`) hands the
// failure back: `if (!s) return s;`, or a block that ends in a return.
bool afterAFailureReturn(const QString& code, qsizetype end)
{
    static const QRegularExpression returns(QStringLiteral(R"(^\s*(?:if\s*\(.*\)\s*)?return\b)"),
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression conditional(QStringLiteral(R"(^\s*if\s*\()"));
    if (end < 0)
        return false;
    if (code[end] == QLatin1Char(';')) {
        const QString previous = code.mid(statementStart(code, end), end - statementStart(code, end));
        return conditional.match(previous).hasMatch() && returns.match(previous).hasMatch();
    }
    if (code[end] == QLatin1Char('}')) {
        // The block's last statement is a return.
        qsizetype last = end - 1;
        while (last >= 0 && code[last].isSpace())
            --last;
        if (last < 0 || code[last] != QLatin1Char(';'))
            return false;
        const qsizetype from = statementStart(code, last);
        return returns.match(code.mid(from, last - from)).hasMatch();
    }
    return false;
}

// Every commit of `text` (a source's code) not kept to the work's success, as
// "file:line: the line".
QStringList unguardedCommits(const QString& file, const QString& text)
{
    const QString code = screensources::codeOnly(text);
    static const QRegularExpression commit(QStringLiteral(R"((?:\.|->)\s*commit\s*\(\s*\))"));
    static const QRegularExpression shortCircuit(QStringLiteral(R"(&&|\|\||\?)"));
    QStringList out;
    for (const QRegularExpressionMatch& m : commit.globalMatch(code)) {
        const qsizetype from = statementStart(code, m.capturedStart());
        const QString head = code.mid(from, m.capturedStart() - from);
        if (underAnIf(head) || shortCircuit.match(head).hasMatch())
            continue;
        // The statement's delimiter before it: a `{` opens a block, kept when the block
        // is an if's body.
        qsizetype before = from - 1;
        if (before >= 0 && code[before] == QLatin1Char('{')) {
            const qsizetype opener = statementStart(code, before);
            if (underAnIf(code.mid(opener, before - opener)))
                continue;
        } else if (afterAFailureReturn(code, before)) {
            continue;
        }
        const qsizetype line = text.left(m.capturedStart()).count(QLatin1Char('\n'));
        out << QStringLiteral("%1:%2: %3").arg(file).arg(line + 1).arg(text.section(QLatin1Char('\n'), int(line), int(line)).trimmed());
    }
    return out;
}

TEST(ScreenSources, TheCommitRuleFindsEveryCommitThatFollowsAFailureAndPassesTheKeptOnes)
{
    const struct
    {
        const char* code;
        bool found;
    } cases[] = {
        // Kept to the work's success.
        {"s = work(tx);\nif (s)\n    s = tx.commit();", false},
        {"if (s.ok()) {\n    s = tx.commit();\n}", false},
        {"if (staged)\n    if (Status c = tx.commit(); !c)\n        return c;", false},
        {"if (!rows)\n    return rows;\nif (const Status c = tx.commit(); !c)\n    return c;", false},
        {"if (!written)\n    return written;\nreturn tx.commit();", false},
        {"if (!c.nothingChanged.isEmpty() && changed.rows() == 0) {\n    tx.rollback();\n    return false;\n}\n"
         "if (const Status done = tx.commit(); !done) {\n    return false;\n}",
         false},
        {"if (r.ok() && tx.commit().ok())\n    done = true;", false},
        {"return r.ok() && tx.commit().ok() ? hashed : stored;", false},
        {"const Status saved = s.save(tx, h);\nreturn saved ? tx.commit() : saved;", false},
        {"if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0 || !file.commit())\n    return false;", false},
        {"if (tx.ok() && fillPriceCopy(tx, year))\n    (void)tx.commit();", false},
        {"if (!fixedTableRows(tx, error))\n    return false;\nreturn succeeded(tx.commit(), error);", false},
        // Committed whatever the work did.
        {"s = work(tx);\ntx.commit();", true},
        {"s = work(tx);\n(void)tx.commit();", true},
        {"s = payroll::updateEmployees(tx, rows);\nif (const Status c = tx.commit(); s)\n    s = c;", true},
        {"const Status s = work(tx);\nconst Status c = tx.commit();\nreturn s ? c : s;", true},
        {"if (!s)\n    log(s);\ntx.commit();", true},
        {"if (!s) {\n    MessageBox::show(s.error());\n}\ns = tx.commit();", true},
        {"{\n    db::Tx tx(db::data());\n    s = work(tx);\n    s = tx.commit();\n}", true},
        {"for (const Row& r : rows)\n    write(tx, r);\ntx.commit();", true},
        {"db::Tx tx(db::data());\nreturn tx.commit();", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!unguardedCommits(QStringLiteral("f.cpp"), QLatin1String(c.code)).isEmpty(), c.found) << c.code;
    // The commit is named by its file, its line and its statement; a comment is no code.
    EXPECT_EQ(unguardedCommits(QStringLiteral("f.cpp"),
                               QStringLiteral("// tx.commit(); in a comment\ns = work(tx);\n(void)tx.commit();\n")),
              QStringList{"f.cpp:3: (void)tx.commit();"});
}

TEST(ScreenSources, NoUnitOfWorkIsCommittedAfterItsWorkFailed)
{
    const QStringList files = screensources::files();
    // The build's lists name the sources of every folder: an empty or short list means
    // the lists were not read. A screen and a store below it are both read.
    ASSERT_GT(files.size(), 100);
    ASSERT_TRUE(files.contains(QStringLiteral("payroll/employees/frmempmu.cpp")));
    ASSERT_TRUE(files.contains(QStringLiteral("common/form/checks/unitofwork.cpp")));
    QStringList found;
    int commits = 0;
    static const QRegularExpression commit(QStringLiteral(R"((?:\.|->)\s*commit\s*\(\s*\))"));
    for (const QString& file : files) {
        const QString text = screensources::readAll(screensources::root().filePath(file));
        commits += int(screensources::codeOnly(text).count(commit));
        found << unguardedCommits(file, text);
    }
    // The commits of the documents, the masters and the units of work are all read.
    EXPECT_GT(commits, 15);
    EXPECT_TRUE(found.isEmpty()) << "a unit of work is committed whether or not its work went through:\n"
                                 << found.join(QLatin1Char('\n')).toStdString();
}

} // namespace
