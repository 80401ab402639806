// The names forms are opened by: every one is a form the program registers. A misspelt
// name otherwise looks exactly like a form not built (its menu item greyed, its
// dialog's OK doing nothing). And the index of forms in ARCHITECTURE.md: every registered form has its row there, and
// every file a row names is there.
#include "accounts/master/account_handback.h"
#include "accounts/master/frmac_searc.h"
#include "allforms.h"
#include "app/dialogtargets.h"
#include "app/frmd.h"
#include "app/frmdts.h"
#include "app/frmmm.h"
#include "app/mainmenu.h"
#include "masters/trading/frmsuba.h"
#include "masters/search_store.h"
#include "platform/forms/formregistry.h"
#include "settings/frmsadm.h"
#include "trading/registers/frmreg.h"
#include "testenv.h"
#include "years/desktoplines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Names opened, by the place that opens them ("menu BLAD", "FRMDT FRMSLR4").
using Uses = QMap<QString, QStringList>;

void use(Uses& uses, const QString& place, const QString& form) { uses[form] << place; }

void menuAndDesktop(Uses& uses)
{
    for (const MenuEntry& e : mainmenu::entries())
        if (e.action.hasTarget())
            use(uses, QStringLiteral("menu ") + QLatin1String(e.name), e.action.target);
    for (const DesktopButton& b : FRMD::buttons())
        if (b.action.hasTarget())
            use(uses, QStringLiteral("desktop ") + QLatin1String(b.name), b.action.target);
    for (const char* form : {FRMMM::HelpForm, FRMMM::ServicePanelForm, FRMMM::OrientationForm})
        use(uses, QStringLiteral("main window shortcut"), QLatin1String(form));
}

void periodDialogs(Uses& uses)
{
    const std::pair<const char*, const dialogtargets::Routes*> dialogs[] = {
        {"FRMDT", &dialogtargets::dateRangeRoutes()},
        {"FRMLIST", &dialogtargets::listPeriodRoutes()},
        {"FRMRPL", &dialogtargets::reportOptionRoutes()},
    };
    for (const auto& [dialog, routes] : dialogs) {
        const QString place = QLatin1String(dialog) + QLatin1Char(' ');
        for (const dialogtargets::Route& r : routes->known)
            use(uses, place + callertag::word(r.tag), r.form);
        if (!routes->otherwise.isEmpty())
            use(uses, place + QStringLiteral("any other tag"), routes->otherwise);
    }
}

void mastersAndButtons(Uses& uses)
{
    for (const masters::search::Source& s : masters::search::sources())
        use(uses, QStringLiteral("master search ") + callertag::word(s.tag), s.form);
    for (const FRMSUBA::HandBack& b : FRMSUBA::handBacks())
        use(uses, QStringLiteral("sundry hand-back ") + callertag::word(b.tag), QLatin1String(b.form));
    for (const accounts::HandBack& b : accounts::handBacks())
        use(uses, QStringLiteral("account hand-back ") + callertag::word(b.tag), QLatin1String(b.form));
    use(uses, QStringLiteral("FRMAC_SEARC account"), QLatin1String(FRMAC_SEARC::AccountMaster));
    use(uses, QStringLiteral("FRMAC_SEARC product"), QLatin1String(FRMAC_SEARC::ItemMaster));
    use(uses, QStringLiteral("FRMDTS OK"), QLatin1String(FRMDTS::DayBookForm));
    use(uses, QStringLiteral("FRMSADM CREATE FINANCIAL YEAR"), QLatin1String(FRMSADM::CreateYearForm));
    use(uses, QStringLiteral("FRMSADM CLEAR DATA"), QLatin1String(FRMSADM::ClearDataForm));
    use(uses, QStringLiteral("year's desktop lines"), QLatin1String(years::DesktopForm));
    for (const FRMREG::Launcher& l : FRMREG::launchers())
        use(uses, QStringLiteral("frmreg ") + QLatin1String(l.button), QLatin1String(l.form));
}

Uses namesInUse()
{
    Uses uses;
    menuAndDesktop(uses);
    periodDialogs(uses);
    mastersAndButtons(uses);
    return uses;
}

// The names of the forms the program registers, and only those: read from a registry
// of their own, so a stand-in form another test registered is not counted.
QStringList registeredNames()
{
    const QHash<QString, FormRegistry::Factory> kept = forms().factories();
    forms().setFactories({});
    registerAllForms();
    QStringList names = forms().factories().keys();
    forms().setFactories(kept);
    names.sort();
    return names;
}

// A row of a form table in the index: the folder its section names ("src/hospital"),
// and its cells (form, room, value, files).
struct IndexRow
{
    QString folder;
    QStringList cells;
};

// The rows of every table whose first heading is "form".
QList<IndexRow> indexRows(const QString& text)
{
    static const QRegularExpression section(QStringLiteral("^### `([^`]+)`"));
    QList<IndexRow> rows;
    QString folder;
    bool formTable = false;
    bool heading = false;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QString row = line.trimmed();
        if (!row.startsWith(QLatin1Char('|'))) {
            heading = true; // the next table starts with its heading row
            const QRegularExpressionMatch m = section.match(row);
            if (m.hasMatch())
                folder = m.captured(1);
            continue;
        }
        QStringList cells = row.split(QLatin1Char('|'));
        cells = cells.mid(1, cells.size() - 2);
        for (QString& cell : cells)
            cell = cell.trimmed();
        const QString first = cells.value(0);
        if (heading) {
            formTable = first == QLatin1String("form");
            heading = false;
            continue;
        }
        if (formTable && !first.startsWith(QLatin1String("---")))
            rows << IndexRow{folder, cells};
    }
    return rows;
}

QStringList quotedNames(const QString& cell)
{
    static const QRegularExpression quoted(QStringLiteral("`([^`]+)`"));
    QStringList names;
    for (const QRegularExpressionMatch& m : quoted.globalMatch(cell))
        names << m.captured(1);
    return names;
}

// The forms the index names: the first name in backticks in the first cell of each row.
QStringList indexedNames(const QString& text)
{
    QStringList names;
    for (const IndexRow& row : indexRows(text)) {
        const QStringList quoted = quotedNames(row.cells.value(0));
        names << (quoted.isEmpty() ? row.cells.value(0) : quoted.first());
    }
    return names;
}

// A file the index names, the way the index says: from the row's room of its folder, else
// from the folder, else from src/; a name without extension stands for its .h and .cpp (one
// of them is enough: a header may stand alone).
bool named(const QDir& root, const IndexRow& row, const QString& name)
{
    const QString room = quotedNames(row.cells.value(1)).value(0);
    QStringList bases{row.folder, QStringLiteral("src")};
    if (!room.isEmpty())
        bases.prepend(row.folder + QLatin1Char('/') + room);
    const bool withExtension = name.endsWith(QLatin1String(".h")) || name.endsWith(QLatin1String(".cpp"));
    for (const QString& base : bases) {
        const QString path = root.filePath(base + QLatin1Char('/') + name);
        if (withExtension ? QFileInfo::exists(path)
                          : QFileInfo::exists(path + QLatin1String(".h")) || QFileInfo::exists(path + QLatin1String(".cpp")))
            return true;
    }
    return false;
}

QString listed(QStringList names)
{
    names.sort();
    return names.join(QStringLiteral(", "));
}

class FormNames : public testing::Test
{
protected:
    // The forms the program registers at start, and only those.
    static void SetUpTestSuite() { registerAllForms(); }
};

TEST_F(FormNames, EveryNameOpenedIsABuiltForm)
{
    const Uses uses = namesInUse();
    QStringList unknown;
    for (auto it = uses.cbegin(); it != uses.cend(); ++it)
        if (!forms().has(it.key()))
            unknown << it.key() + QStringLiteral(" (") + it.value().join(QStringLiteral(", ")) + QLatin1Char(')');
    EXPECT_TRUE(unknown.isEmpty()) << "not a built form:\n  "
                                   << unknown.join(QStringLiteral("\n  ")).toStdString();
}

// Every window carries its screen's name, never a designer's placeholder ("Form2").
TEST_F(FormNames, NoWindowIsTitledWithADesignersPlaceholder)
{
    TestEnv env;
    const QRegularExpression placeholder(QStringLiteral("^Form\\d*$"));
    QStringList named;
    const auto factories = forms().factories();
    for (auto it = factories.cbegin(); it != factories.cend(); ++it) {
        const std::unique_ptr<Form> made(it.value()());
        if (placeholder.match(made->windowTitle()).hasMatch())
            named << it.key() + QStringLiteral(" \"") + made->windowTitle() + QLatin1Char('"');
    }
    EXPECT_TRUE(named.isEmpty()) << listed(named).toStdString();
}

QString architectureText()
{
    QFile file(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../ARCHITECTURE.md"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << file.fileName().toStdString();
    return QString::fromUtf8(file.readAll());
}

TEST(FormIndex, EveryRegisteredFormHasOneRowInArchitectureMd)
{
    const QStringList indexed = indexedNames(architectureText());
    const QStringList registered = registeredNames();

    QStringList missing;
    for (const QString& name : registered)
        if (!indexed.contains(name))
            missing << name;
    QStringList unknown;
    QStringList twice;
    for (const QString& name : indexed) {
        if (!registered.contains(name) && !unknown.contains(name))
            unknown << name;
        if (indexed.count(name) > 1 && !twice.contains(name))
            twice << name;
    }
    EXPECT_TRUE(missing.isEmpty()) << "registered, yet without a row in ARCHITECTURE.md: "
                                   << listed(missing).toStdString();
    EXPECT_TRUE(unknown.isEmpty()) << "a row of ARCHITECTURE.md names no registered form: "
                                   << listed(unknown).toStdString();
    EXPECT_TRUE(twice.isEmpty()) << "more than one row in ARCHITECTURE.md: " << listed(twice).toStdString();
}

// The files of every row are there (a value's file where it is named with its folder), and
// so is its room, so a renamed or removed file cannot leave its row behind.
TEST(FormIndex, EveryFileARowNamesIsThere)
{
    const QDir root(QStringLiteral(QT_TESTCASE_SOURCEDIR "/.."));
    const QList<IndexRow> rows = indexRows(architectureText());
    ASSERT_FALSE(rows.isEmpty());
    QStringList absent;
    for (const IndexRow& row : rows) {
        const QString form = quotedNames(row.cells.value(0)).value(0);
        const QString room = quotedNames(row.cells.value(1)).value(0);
        if (!room.isEmpty() && !QFileInfo(root.filePath(row.folder + QLatin1Char('/') + room)).isDir())
            absent << form + QStringLiteral(": room ") + room;
        for (const QString& name : quotedNames(row.cells.value(2)))
            if (name.contains(QLatin1Char('/')) && !named(root, row, name))
                absent << form + QStringLiteral(": ") + name;
        const QStringList files = quotedNames(row.cells.value(3));
        if (files.isEmpty())
            absent << form + QStringLiteral(": no file named");
        for (const QString& name : files)
            if (!named(root, row, name))
                absent << form + QStringLiteral(": ") + name;
    }
    EXPECT_TRUE(absent.isEmpty()) << "a row of ARCHITECTURE.md names a file that is not there:\n  "
                                  << absent.join(QStringLiteral("\n  ")).toStdString();
}

} // namespace
