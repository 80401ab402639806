// A form's gathering, the code that reads its boxes into the value its store takes,
// reads each box only through the reader its declaration gives: cellreader::readText
// for a text, code, choice or date box, cellreader::readBox or cellreader::boxReading
// for a number box. A plain `->text()` there would take a number box as text, and a
// box declared wrongly or not at all would pass unseen.
//
// How the gathering is found, so that a new form is covered when it is added: every
// registered form has its row in ARCHITECTURE.md's "Forms by folder" tables
// (formnames_test), and the row's value column names the typed values the form gathers.
// In the sources and headers of every library (the build's own lists), the gathering is
// every function or lambda that returns such a value (T, ns::T, Result<T>,
// std::optional<T>, QList<T>), fills one handed to it by reference, or makes one
// (`T v;`, `T v{...}`, `T v(...)`, `return T{...}`: the innermost function or lambda
// around it). Each row's values must be gathered somewhere, so a value renamed in the
// code and not in the table is seen; a form that reads no box into its value says why
// in noGathering. A value or store library's gathering reads the texts a screen hands
// down, and the stored rows, by the strict reader too: a text turned into a figure by a
// rule of its own there is listed with its reason in ownFigures.
#include "screensources.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QHash>
#include <QRegularExpressionMatch>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace {

// Sources whose gathering still reads boxes as text, each with its reason. A row whose
// file no longer does fails.
const QHash<QString, QString>& stillPlain()
{
    static const QHash<QString, QString> rows{
        {QStringLiteral("years/frmclear.cpp"),
         QStringLiteral("the question names the ticked groups by their check boxes' captions; no box is read")},
        {QStringLiteral("reportcard/frmresult_header.cpp"),
         QStringLiteral("showing a card compares each box with the text it is to show before writing it; "
                        "nothing is read into the card")},
    };
    return rows;
}

// Sources whose gathering turns a text into a figure by a rule of its own, each with the
// reason the text is none a clerk typed. A row whose file no longer does fails.
const QHash<QString, QString>& ownFigures()
{
    static const QHash<QString, QString> rows{
        {QStringLiteral("schedule/frmremi.cpp"),
         QStringLiteral("the order box is a code: its text, checked whole, names a stored order to look up")},
    };
    return rows;
}

// Reads in a helper a gathering calls in another source, each named by its file and a
// text on its own line, with the reason it takes no clerk's text. A row that matches no
// read found fails.
const QList<screensources::ExcusedRead>& helperReads()
{
    static const QList<screensources::ExcusedRead> rows{
        {"db/rows.cpp", "numtext::number(text).value_or(0.0)",
         "a stored column's number for the report engine; the database library is below the cell reader"},
        {"db/rows.cpp", "!numtext::number(text)", "tells a stored column's text that is a number from one that is none"},
        {"common/form/keys/controls.cpp", "if (box->text().isEmpty())",
         "writes a blank into an empty box before its form saves; nothing is read into the value"},
        {"payroll/months.cpp", "numtext::number(yearText).value_or(0)",
         "a payroll year's text that is no whole number names no year (0): yearAccepted refuses it at the box"},
        {"masters/trading/item_store.cpp", "numtext::number(text)", "a text that is no number is refused in words"},
        {"hospital/ipd/ipd_lines.cpp", "numtext::number(code.trimmed())",
         "a department code counts when it is a number above 0; it is a code, no figure"},
        {"payroll/salary/frmmsl.cpp", "texts << b->text();",
         "the row's boxes as they stand, compared with what was loaded to tell a change; nothing is stored from them"},
        {"masters/codes/master_store.cpp", "text.trimmed().toLongLong(&ok)", "a code read whole, or refused in words"},
        {"payroll/salary/salary_month.cpp", "numtext::val(codeText)", "the code of a stored salary month, written by the program"},
        {"payroll/salary/salary_month.cpp", "numtext::val(yearText)", "the year of a stored salary month, written by the program"},
        {"trading/bill/bill_lines.cpp", "numtext::number(text); !r.ok() && n && !money::fits(*n)",
         "a figure the cell reader refused only for its size is handed on as it stands, for the limit checks' words"},
        {"trading/counter/counter_sale.cpp", "numtext::number(typed.trimmed())",
         "a table number read whole or none, which its caller refuses in words"},
    };
    return rows;
}

// Forms whose value is read from no box, each with its reason. A row whose form's value
// is gathered after all, or whose form has no row, fails.
const QHash<QString, QString>& noGathering()
{
    static const QHash<QString, QString> rows{
        {QStringLiteral("FRMMM"), QStringLiteral("the main window holds the program-wide values; it reads no box into them")},
        {QStringLiteral("frmlogin"), QStringLiteral("the sign-in finds the stored user by the typed name and password")},
        {QStringLiteral("MSC"), QStringLiteral("the change of user finds the stored user by the typed name and password")},
        {QStringLiteral("FRMFYSL"), QStringLiteral("the years are listed from the stored records and picked from the list")},
        {QStringLiteral("Form3"), QStringLiteral("its rows are worked out from the stored month the year and month choose")},
        {QStringLiteral("frmpf"), QStringLiteral("its statement is worked out from the stored month the year and month choose")},
        {QStringLiteral("frm6"), QStringLiteral("its front is worked out from the stored half-year the year chooses")},
        {QStringLiteral("FRMBONUS"), QStringLiteral("its rows are worked out from the stored year the year box chooses")},
        {QStringLiteral("frmempmu"), QStringLiteral("it rewrites the stored rows of the employees; no box is read into them")},
    };
    return rows;
}

struct FormRow
{
    QString form;
    QStringList values; // type names, their namespace left off
};

// The rows of the "Forms by folder" tables: the form's name and the values it gathers.
QList<FormRow> formRows()
{
    const QString text = screensources::readAll(screensources::root().filePath(QStringLiteral("../ARCHITECTURE.md")));
    const qsizetype from = text.indexOf(QLatin1String("## Forms by folder"));
    const qsizetype to = text.indexOf(QLatin1String("## The spine"));
    static const QRegularExpression quoted(QStringLiteral("`([\\w:]+)`"));
    QList<FormRow> rows;
    for (const QString& line : text.mid(from, to - from).split(QLatin1Char('\n'))) {
        if (!line.startsWith(QLatin1String("| `")))
            continue;
        const QStringList cells = line.split(QLatin1Char('|'));
        if (cells.size() < 5)
            continue;
        FormRow row{quoted.match(cells[1]).captured(1), {}};
        for (const auto& m : quoted.globalMatch(cells[3])) {
            const QString type = m.captured(1).section(QStringLiteral("::"), -1);
            if (type.front().isUpper())
                row.values << type;
        }
        rows << row;
    }
    return rows;
}

struct Body
{
    qsizetype open = 0, close = 0;
    QString head; // the code between the statement before it and its brace
    QString name; // the function's own name, or the name a lambda is given; may be empty
};

// The name a body's head gives it: `T F::name(...) const` gives "name", `auto name =
// [...](...)` gives "name".
QString bodyName(const QString& head)
{
    static const QRegularExpression lambdaName(QStringLiteral(R"((\w+)\s*=\s*\[[^\]]*\]\s*(\([^{]*)?$)"));
    static const QRegularExpression functionName(
        QStringLiteral(R"(([A-Za-z_]\w*)\s*\((?:[^()]|\((?:[^()]|\([^()]*\))*\))*\)[^()]*$)"));
    if (const auto m = lambdaName.match(head); m.hasMatch())
        return m.captured(1);
    if (const auto m = functionName.match(head); m.hasMatch())
        return m.captured(1);
    return {};
}

// The bodies of the functions and lambdas of `code`: a brace block whose head has a
// parameter list at the file's, a namespace's or a class's level, or a lambda's head
// anywhere.
QList<Body> bodies(const QString& code)
{
    enum class Kind { Scope, Function, Other };
    static const QRegularExpression scopeHead(QStringLiteral(R"((^|\W)(namespace|class|struct|union|enum)\b[^()]*$)"));
    static const QRegularExpression control(QStringLiteral(R"(^\s*(if|for|while|switch|catch|else|do|try)\b)"));
    static const QRegularExpression lambdaHead(QStringLiteral(
        R"(\]\s*(\((?:[^()]|\([^()]*\))*\))?\s*(mutable\s*)?(->\s*[\w:<>, ]+?)?\s*$)"));
    struct Open
    {
        qsizetype at;
        Kind kind;
        QString head;
    };
    QList<Open> stack;
    QList<Body> out;
    qsizetype last = 0;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == QLatin1Char(';')) {
            last = i + 1;
        } else if (c == QLatin1Char('{')) {
            const QString head = code.mid(last, i - last);
            const bool atScope =
                std::all_of(stack.begin(), stack.end(), [](const Open& o) { return o.kind == Kind::Scope; });
            Kind kind = Kind::Other;
            if (lambdaHead.match(head).hasMatch() && !atScope)
                kind = Kind::Function;
            else if (atScope && scopeHead.match(head).hasMatch())
                kind = Kind::Scope;
            else if (atScope && head.contains(QLatin1Char('(')) && !control.match(head).hasMatch()
                     && !head.trimmed().endsWith(QLatin1Char('=')))
                kind = Kind::Function;
            stack.append({i, kind, head});
            last = i + 1;
        } else if (c == QLatin1Char('}')) {
            if (!stack.isEmpty()) {
                const Open o = stack.takeLast();
                if (o.kind == Kind::Function)
                    out.append({o.at, i, o.head, bodyName(o.head)});
            }
            last = i + 1;
        }
    }
    return out;
}

// The patterns that find the gathering of the values `types` names.
struct GatherRules
{
    QRegularExpression returns, fills, makes;
};

GatherRules gatherRules(const QSet<QString>& types)
{
    QStringList names(types.begin(), types.end());
    names.sort();
    const QString type = QStringLiteral(R"((?:\w+::)*(%1)\b)").arg(names.join(QLatin1Char('|')));
    const QString wrapped = QStringLiteral(R"((?:(?:Result|std::optional|QList)<)?%1>?)").arg(type);
    return {
        QRegularExpression(QStringLiteral(R"((?:^|[\s;{}(])(?:const\s+)?%1\s+[\w:]+\s*\(|->\s*%1\s*$)").arg(wrapped)),
        QRegularExpression(QStringLiteral(R"([(,]\s*%1\s*&\s*\w+\s*[,)=])").arg(type)),
        QRegularExpression(
            QStringLiteral(R"((?<![\w:<])%1\s+\w+\s*(?:;|\{|\((?!\)))|\breturn\s+%1\s*\{)").arg(type)),
    };
}

struct Gathering
{
    QString file;
    int line = 0;           // where its body opens
    QStringList textReads;  // "file:line: the line" of each ->text() in it
    QStringList figureReads; // "file:line: the line" of each figure read past the strict reader
};

// The value a rule's match names: the one alternative that matched captured it.
QString valueOf(const QRegularExpressionMatch& m)
{
    for (int i = 1; i <= m.lastCapturedIndex(); ++i)
        if (!m.captured(i).isEmpty())
            return m.captured(i);
    return {};
}

int lineAt(const QString& text, qsizetype at) { return int(text.left(at).count(QLatin1Char('\n'))) + 1; }

// A source read once: its text, its code and the bodies of its functions.
struct Source
{
    QString file, text, code;
    QStringList lines;
    QList<Body> bodies;
    QSet<QString> includes; // the sources its own includes name: a header and its .cpp
};

Source sourceOf(const QString& file, const QString& text)
{
    Source s{file, text, screensources::codeOnly(text), text.split(QLatin1Char('\n')), {}, {}};
    s.bodies = bodies(s.code);
    static const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*"([\w/.]+)\.h")"),
                                            QRegularExpression::MultilineOption);
    for (const auto& m : include.globalMatch(text))
        s.includes << m.captured(1) + QStringLiteral(".h") << m.captured(1) + QStringLiteral(".cpp");
    // A source's own header and its .cpp are one.
    const QString stem = file.section(QLatin1Char('.'), 0, -2);
    s.includes << stem + QStringLiteral(".h") << stem + QStringLiteral(".cpp");
    return s;
}

// A function a gathering's call may land in, wherever it is defined.
struct Callee
{
    const Source* source;
    const Body* body;
};
using Callees = QMultiHash<QString, Callee>;

// Each source's includes followed through the headers they name, in place: a helper
// declared in a header another header brings in is reached too.
void includeThrough(QList<Source>& sources)
{
    QHash<QString, QSet<QString>> direct;
    for (const Source& s : sources)
        direct.insert(s.file, s.includes);
    for (Source& s : sources) {
        QSet<QString> all = s.includes;
        QList<QString> todo(all.begin(), all.end());
        while (!todo.isEmpty()) {
            const QString next = todo.takeLast();
            if (!next.endsWith(QLatin1String(".h")))
                continue;
            for (const QString& more : direct.value(next))
                if (!all.contains(more)) {
                    all.insert(more);
                    todo << more;
                }
        }
        s.includes = all;
    }
}

// Where the program's own readers stand, which read a box's text and turn a text into a
// figure themselves, as they should: the number and text readers, and the cell reader
// with the grid whose cells it reads.
const QStringList& readerFolders()
{
    static const QStringList folders{QStringLiteral("core/"), QStringLiteral("common/grid/")};
    return folders;
}

// The functions of every source by name, for the calls a gathering makes into other
// files; the readers' own are left out.
Callees calleesOf(const QList<Source>& sources)
{
    Callees out;
    for (const Source& s : sources) {
        if (std::any_of(readerFolders().begin(), readerFolders().end(),
                        [&](const QString& f) { return s.file.startsWith(f); }))
            continue;
        for (const Body& b : s.bodies)
            if (!b.name.isEmpty())
                out.insert(b.name, {&s, &b});
    }
    return out;
}

// The gatherings of one source, and the values it gathers into `gathered`. A call is
// followed into the function of that name in the source itself, else, for a call that
// is no member's (`helper(...)`, `ns::helper(...)`), into that function in any source
// of `elsewhere` whose header the calling source includes, of whichever library.
QList<Gathering> gatheringsOf(const Source& src, const Callees& elsewhere, const GatherRules& rules,
                              QSet<QString>* gathered)
{
    const QString& code = src.code;
    const QList<Body>& all = src.bodies;
    QSet<qsizetype> found;
    for (const Body& b : all)
        for (const QRegularExpression* rule : {&rules.returns, &rules.fills})
            if (const auto m = rule->match(b.head); m.hasMatch()) {
                found.insert(b.open);
                gathered->insert(valueOf(m));
            }
    for (const auto& m : rules.makes.globalMatch(code)) {
        const Body* inner = nullptr;
        for (const Body& b : all)
            if (b.open < m.capturedStart() && m.capturedStart() < b.close && (!inner || b.open > inner->open))
                inner = &b;
        if (inner) {
            found.insert(inner->open);
            gathered->insert(valueOf(m));
        }
    }
    // A box's text, or a cell's (`->text(row, column)`), taken as it stands.
    static const QRegularExpression plainRead(QStringLiteral(R"(->\s*text\s*\()"));
    static const QRegularExpression call(QStringLiteral(R"((\.|->)?\s*\b([A-Za-z_]\w*)\s*\()"));
    // A text turned into a figure by a rule of its own, past the strict reader.
    static const QRegularExpression looseFigure(QStringLiteral(
        R"(numtext::(number|val|cellValue)\s*\(|(toString|text|trimmed)\s*\([^()]*\)\s*\.\s*to(Double|Float|Int|UInt|LongLong|ULongLong)\s*\()"));
    QMultiHash<QString, Callee> byName;
    for (const Body& b : all)
        if (!b.name.isEmpty())
            byName.insert(b.name, {&src, &b});
    QList<Gathering> out;
    for (const Body& b : all) {
        if (!found.contains(b.open))
            continue;
        Gathering g{src.file, lineAt(src.text, b.open), {}, {}};
        // The gathering's own code and the code of every function it calls, and they call
        // in turn: a read moved into a helper, of this file or another, is still the
        // gathering's.
        QList<Callee> todo{{&src, &b}};
        QSet<std::pair<const Source*, qsizetype>> seen{{&src, b.open}};
        QSet<QString> readLines;
        while (!todo.isEmpty()) {
            const Callee at = todo.takeFirst();
            const Source& in = *at.source;
            const QString inner = in.code.mid(at.body->open, at.body->close - at.body->open);
            // A read in a helper of another source names the gathering too.
            const QString by = &in == &src ? QString() : QStringLiteral(" (gathered at %1:%2)").arg(src.file).arg(g.line);
            const auto where = [&](qsizetype offset) {
                const int line = lineAt(in.text, at.body->open + offset);
                return QStringLiteral("%1:%2: %3%4").arg(in.file).arg(line).arg(in.lines[line - 1].trimmed(), by);
            };
            for (const auto& m : plainRead.globalMatch(inner))
                if (const QString read = where(m.capturedStart()); !readLines.contains(read)) {
                    readLines.insert(read);
                    g.textReads << read;
                }
            for (const auto& m : looseFigure.globalMatch(inner))
                g.figureReads << where(m.capturedStart());
            for (const auto& m : call.globalMatch(inner)) {
                const QString name = m.captured(2);
                QList<Callee> callees = in.file == src.file ? byName.values(name) : QList<Callee>();
                if (in.file != src.file)
                    for (const Callee& c : elsewhere.values(name))
                        if (c.source == &in)
                            callees << c;
                if (callees.isEmpty() && m.captured(1).isEmpty())
                    for (const Callee& c : elsewhere.values(name))
                        if (c.source != &in && in.includes.contains(c.source->file))
                            callees << c;
                for (const Callee& callee : callees) {
                    const bool nested = callee.source == &in && callee.body->open > at.body->open
                                        && callee.body->close < at.body->close;
                    if (!seen.contains({callee.source, callee.body->open}) && !nested) {
                        seen.insert({callee.source, callee.body->open});
                        todo << callee;
                    }
                }
            }
        }
        out << g;
    }
    return out;
}

// The gatherings of a source standing alone.
QList<Gathering> gatheringsOf(const QString& file, const QString& text, const GatherRules& rules, QSet<QString>* gathered)
{
    const QList<Source> one{sourceOf(file, text)};
    return gatheringsOf(one.first(), calleesOf(one), rules, gathered);
}

TEST(GatherReads, TheFinderTakesEveryShapeOfGatheringAndOnlyThose)
{
    const GatherRules rules = gatherRules({QStringLiteral("Ward"), QStringLiteral("Receipt")});
    const struct
    {
        const char* code;
        int gatherings; // found, each with one ->text() in it
    } cases[] = {
        {"masters::Ward F::ward() const\n{\n    return {1, TXTNAME->text()};\n}\n", 1},
        {"Result<masters::Ward> F::ward() const { return masters::Ward{1, TXTNAME->text()}; }\n", 1},
        {"void F::fill(hospital::Receipt& r) const { r.name = TXTNAME->text(); }\n", 1},
        {"F::F() : Form(Name)\n{\n    b.gather = [this]() -> Result<masters::Ward> { return {1, TXTNAME->text()}; };\n"
         "    b.unsaved = [this] { return !TXTCODE->text().isEmpty(); };\n}\n",
         1},
        {"void F::SAVE()\n{\n    if (TXTNAME->text().isEmpty())\n        return;\n    hospital::Receipt r;\n}\n", 1},
        {"void F::save()\n{\n    const hospital::Receipt r{TXTNAME->text()};\n}\n", 1},
        // A read moved into a helper of the file, or a cell read by row and column.
        {"namespace {\nQString plainOf(const QLineEdit* box)\n{\n    return box->text();\n}\n}\n"
         "masters::Ward F::ward() const { return {1, plainOf(TXTNAME)}; }\n",
         1},
        {"namespace {\nauto loose = [](const QLineEdit* b) { return b->text(); };\n}\n"
         "masters::Ward F::ward() const { return {1, nameOf(loose(TXTNAME))}; }\n",
         1},
        {"masters::Ward F::ward() const\n{\n    return {1, MF2->text(0, 1)};\n}\n", 1},
        {"namespace {\nvoid shown(const hospital::Receipt& r) { TXTNAME->setText(r.name + TXTCODE->text()); }\n}\n",
         0},
        {"void F::check()\n{\n    const hospital::Receipt r = receipt();\n    if (TXTNAME->text().isEmpty()) {}\n}\n",
         0},
        {"void F::list()\n{\n    QList<masters::Ward> wards;\n    // a Ward w{TXTNAME->text()} in a comment\n"
         "    show(\"Ward w; ->text()\");\n}\n",
         0},
    };
    for (const auto& c : cases) {
        QSet<QString> gathered;
        const QList<Gathering> found = gatheringsOf(QStringLiteral("f.cpp"), QLatin1String(c.code), rules, &gathered);
        EXPECT_EQ(found.size(), c.gatherings) << c.code;
        for (const Gathering& g : found)
            EXPECT_EQ(g.textReads.size(), 1) << c.code;
    }
}

// A read moved into a helper of another file, of any library, is still the gathering's:
// a free or a namespace's function is followed into every source whose header the
// gathering's includes; a member's call of another object, and the strict readers
// themselves, are not.
TEST(GatherReads, TheFinderFollowsAGatheringsCallsIntoEveryFile)
{
    const GatherRules rules = gatherRules({QStringLiteral("Ward")});
    QList<Source> sources{
        sourceOf(QStringLiteral("masters/frmward.cpp"),
                 QStringLiteral("#include \"masters/frmward.h\"\n#include \"common/grid/cellreader.h\"\n"
                                "masters::Ward F::ward() const { return {1, masters::plainOfBox(TXTNAME)}; }\n"
                                "masters::Ward F::wardByList() const { return {1, list.plainOfBox(TXTNAME)}; }\n"
                                "masters::Ward F::wardRead() const { return {1, cellreader::readText(TXTNAME)}; }\n")),
        sourceOf(QStringLiteral("masters/masterform.cpp"),
                 QStringLiteral("namespace masters {\nQString plainOfBox(const QLineEdit* b)\n{\n    return b->text();\n}\n}\n")),
        sourceOf(QStringLiteral("masters/frmward.h"), QStringLiteral("#include \"masters/masterform.h\"\n")),
        sourceOf(QStringLiteral("common/grid/cellreader.cpp"),
                 QStringLiteral("namespace cellreader {\nQString readText(const QLineEdit* b) { return b->text(); }\n}\n")),
    };
    includeThrough(sources);
    const Callees callees = calleesOf(sources);
    QSet<QString> gathered;
    const QList<Gathering> found = gatheringsOf(sources.first(), callees, rules, &gathered);
    ASSERT_EQ(found.size(), 3);
    EXPECT_EQ(found[0].textReads,
              QStringList{"masters/masterform.cpp:4: return b->text(); (gathered at masters/frmward.cpp:3)"});
    EXPECT_TRUE(found[1].textReads.isEmpty());
    EXPECT_TRUE(found[2].textReads.isEmpty());
    // A helper of that name in a source the gathering does not include is another's.
    QList<Source> apart = sources;
    apart[0] = sourceOf(QStringLiteral("masters/frmother.cpp"), apart[0].text.section(QLatin1Char('\n'), 2));
    includeThrough(apart);
    QSet<QString> unused;
    EXPECT_TRUE(gatheringsOf(apart.first(), calleesOf(apart), rules, &unused).first().textReads.isEmpty());
}

TEST(GatherReads, TheFinderSeesATextTurnedIntoAFigureByARuleOfItsOwn)
{
    const GatherRules rules = gatherRules({QStringLiteral("Ward")});
    const struct
    {
        const char* code;
        int reads;
    } cases[] = {
        {"masters::Ward wardOf(const db::Row& r) { return {1, *numtext::number(r.text(\"RATE\"))}; }\n", 1},
        {"namespace {\ndouble rate(const QString& t) { return numtext::val(t); }\n}\n"
         "masters::Ward wardOf(const QString& t) { return {1, rate(t)}; }\n",
         1},
        {"masters::Ward wardOf(const db::Row& r) { return {1, r.value(\"B\").toString().trimmed().toInt()}; }\n", 1},
        // A stored column's number, and the strict reader, are no such rule.
        {"masters::Ward wardOf(const db::Row& r) { return {1, r.value(\"B\").toDouble()}; }\n", 0},
        {"masters::Ward wardOf(const QString& t) { return {1, *cellreader::writtenFigure(t, \"RATE\")}; }\n", 0},
    };
    for (const auto& c : cases) {
        QSet<QString> gathered;
        const QList<Gathering> found = gatheringsOf(QStringLiteral("f.cpp"), QLatin1String(c.code), rules, &gathered);
        ASSERT_EQ(found.size(), 1) << c.code;
        EXPECT_EQ(found[0].figureReads.size(), c.reads) << c.code;
    }
}

TEST(GatherReads, NoFormGathersABoxByItsPlainText)
{
    const QList<FormRow> rows = formRows();
    ASSERT_GT(rows.size(), 100) << "the forms' tables of ARCHITECTURE.md were not read";
    QSet<QString> types;
    for (const FormRow& r : rows)
        for (const QString& v : r.values)
            types.insert(v);
    const GatherRules rules = gatherRules(types);

    // Every library: a screen's gathering reads boxes, and a value or store library's
    // makes its values from the texts a screen hands down or from stored rows, which it
    // reads by the same strict rule. Only a screen's gatherings stand for its form.
    const QStringList screens = screensources::files(screensources::Libraries::Screens);
    QSet<QString> gathered, gatheredBelow;
    QStringList plain, loose;
    QSet<QString> stillPlainSeen, ownFiguresSeen;
    QSet<const screensources::ExcusedRead*> helpersSeen;
    // A read in a helper of another source that a row excuses is taken out.
    const auto unexcused = [&](const Gathering& g, const QStringList& reads) {
        QStringList out;
        for (const QString& read : reads) {
            const auto* row = read.startsWith(g.file + QLatin1Char(':'))
                                  ? nullptr
                                  : screensources::excusedBy(helperReads(), read.section(QLatin1Char(':'), 0, 0),
                                                             read.section(QStringLiteral(": "), 1));
            if (row)
                helpersSeen.insert(row);
            else
                out << read;
        }
        return out;
    };
    int gatherings = 0;
    QList<Source> sources;
    for (const QString& file : screensources::files(screensources::Libraries::All))
        sources << sourceOf(file, screensources::readAll(screensources::root().filePath(file)));
    includeThrough(sources);
    const Callees callees = calleesOf(sources);
    for (const Source& source : sources) {
        const QString& file = source.file;
        const bool screen = screens.contains(file);
        for (const Gathering& g : gatheringsOf(source, callees, rules, screen ? &gathered : &gatheredBelow)) {
            ++gatherings;
            const QStringList figureReads = unexcused(g, g.figureReads);
            const QStringList textReads = unexcused(g, g.textReads);
            if (!figureReads.isEmpty()) {
                if (ownFigures().contains(file))
                    ownFiguresSeen.insert(file);
                else
                    loose << figureReads;
            }
            if (textReads.isEmpty())
                continue;
            if (stillPlain().contains(file))
                stillPlainSeen.insert(file);
            else
                plain << textReads;
        }
    }
    EXPECT_TRUE(loose.isEmpty()) << "a gathering turns a text into a figure past the strict reader:\n"
                                 << loose.join(QLatin1Char('\n')).toStdString();
    for (const screensources::ExcusedRead& r : helperReads())
        EXPECT_TRUE(helpersSeen.contains(&r)) << r.file << " holds no such read as \"" << r.read
                                              << "\" in a gathering's helper any more: take its row out of helperReads";
    for (auto it = ownFigures().begin(); it != ownFigures().end(); ++it)
        EXPECT_TRUE(ownFiguresSeen.contains(it.key()))
            << it.key().toStdString() << " reads no figure by a rule of its own any more: take its row out of ownFigures";
    // The opd bill's gathering is a known one: a finder that finds it not is broken.
    ASSERT_TRUE(gathered.contains(QStringLiteral("OpdBill")));
    ASSERT_GT(gatherings, 20);
    EXPECT_TRUE(plain.isEmpty()) << "a gathering reads a box by its plain text, not through its reader:\n"
                                 << plain.join(QLatin1Char('\n')).toStdString();
    for (auto it = stillPlain().begin(); it != stillPlain().end(); ++it)
        EXPECT_TRUE(stillPlainSeen.contains(it.key()))
            << it.key().toStdString() << " reads no box by its plain text any more: take its row out of stillPlain";

    QSet<QString> forms;
    for (const FormRow& r : rows) {
        forms.insert(r.form);
        if (r.values.isEmpty())
            continue;
        const QString values = r.values.join(QStringLiteral(", "));
        const bool found =
            std::any_of(r.values.begin(), r.values.end(), [&](const QString& v) { return gathered.contains(v); });
        if (noGathering().contains(r.form))
            EXPECT_FALSE(found) << r.form.toStdString() << " gathers " << values.toStdString()
                                << " after all: take its row out of noGathering";
        else
            EXPECT_TRUE(found) << r.form.toStdString() << ": no screen source returns, fills or makes "
                               << values.toStdString() << " as its row in ARCHITECTURE.md names it";
    }
    for (auto it = noGathering().begin(); it != noGathering().end(); ++it)
        EXPECT_TRUE(forms.contains(it.key())) << it.key().toStdString() << " has no row in ARCHITECTURE.md";
}

} // namespace
