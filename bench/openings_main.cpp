// bench_openings: a closed form gives back its memory. Signs in as a clerk does, then
// opens and closes each document form many times over (closed as Ctrl+F4 closes it) and
// reads the process's resident memory and the heap in use after its first openings and
// after its last. A form whose openings keep memory fails the run.
#include "benchgen.h"

#include "allforms.h"
#include "app/frmlogin.h"
#include "platform/forms/form.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/messagebox.h"
#include "platform/report/preview.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstddef>
#include <cstdio>
#include <vector>
#include <algorithm>
#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator counts what the program holds; GCC ships no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// Every screen that holds one document, then the masters a clerk opens most: the
// doctor, the ward and the company details.
const char* const kDocumentForms[] = {
    "FRMNKOTO", "FRMNKOTOE", "FRMAC",    "FRMNKOT",  "FRMNKOTE", "FRMNKOTR", "FRMHIST", "FRMBILL",
    "FRMPAY",   "FRMJVNAD",  "FRMCNAD",  "FRMJVADD", "FRMCNADD", "FRMREC",   "FRMPUR2", "FRMPRR2",
    "FRMSRR2",  "FRMPURN",   "FRMSRRN",  "FRMPRRN",  "FRMPRRAD", "fmsale",   "FRMKOT",  "FRMDRE",
    "FRMCLA",   "FRMCPDT",
};

// What the clerk may wait for a screen to open, from the menu until it is drawn. Printed
// against each form's median; the figures of a small run under load mean nothing, so only
// memory decides the exit status.
constexpr double kOpeningBudgetMs = 300;

// Resident memory of this process in kB, or -1 when unknown.
double residentKb() { return benchgen::memoryStatusKb("VmRSS"); }

#if defined(__SANITIZE_ADDRESS__)
// Under AddressSanitizer freed blocks wait in its quarantine, so the resident memory grows
// with every opening whatever the program keeps; only the heap in use is judged there,
// counted by the sanitizer's own allocator (the C library's count is not kept then).
constexpr bool kResidentJudged = false;
double heapKb() { return double(__sanitizer_get_current_allocated_bytes()) / 1024.0; }
#else
constexpr bool kResidentJudged = true;
// What the heap holds in use now, in kB: a count that memory handed back to the
// allocator but not to the system does not blur.
double heapKb()
{
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd) / 1024.0;
}
#endif

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

void enter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }

// The login as a clerk types it; false when the main window did not open.
bool signIn(const QString& user, const QString& password)
{
    auto* login = static_cast<frmlogin*>(forms().show(QLatin1String(frmlogin::Name)));
    if (!login)
        return false;
    settle();
    QTest::keyClicks(login->TXTUSER, user);
    enter(login->TXTUSER);
    QTest::keyClicks(login->TXTPASS, password);
    enter(login->TXTPASS);
    enter(login->Command1);
    settle();
    return forms().isLoaded(QStringLiteral("FRMMM"));
}

struct Growth
{
    double residentKb = 0, heapKb = 0;
    double firstMs = 0, medianMs = 0; // from the menu's show until the window is drawn
};

double medianOf(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Opens and closes the form `openings` times; the growth from the end of opening
// `settled` to the end of the last. Nothing when the form did not open.
std::optional<Growth> openAndClose(const QString& name, int openings, int settled, MessageBoxScript& boxes)
{
    Growth start;
    std::vector<double> ms;
    for (int i = 1; i <= openings; ++i) {
        QElapsedTimer clock;
        clock.start();
        Form* f = forms().show(name);
        settle();
        ms.push_back(double(clock.nsecsElapsed()) / 1e6);
        if (!f || !forms().isLoaded(name)) {
            std::fprintf(stderr, "%s did not open (%s)\n", qPrintable(name), qPrintable(boxes.last()));
            return std::nullopt;
        }
        // Closed as the clerk closes it: Ctrl+F4, and Yes to a question whether to quit.
        boxes.answers = {MessageBox::Yes};
        f->tryQuit();
        boxes.answers.clear();
        settle();
        if (forms().isLoaded(name)) {
            std::fprintf(stderr, "%s did not close (%s)\n", qPrintable(name), qPrintable(boxes.last()));
            return std::nullopt;
        }
        boxes.shown.clear();
        if (i == settled)
            start = {residentKb(), heapKb()};
    }
    return Growth{residentKb() - start.residentKb, heapKb() - start.heapKb, ms.front(), medianOf(ms)};
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Opens and closes each document form; its memory stays level."));
    parser.addHelpOption();
    parser.addOptions({
        {QStringLiteral("dir"), QStringLiteral("Program folder (default: a new temporary one)."), QStringLiteral("path")},
        {QStringLiteral("openings"), QStringLiteral("Openings of each form (default 200)."), QStringLiteral("n"),
         QStringLiteral("200")},
        {QStringLiteral("settled"), QStringLiteral("Openings before memory is counted (default 20)."),
         QStringLiteral("n"), QStringLiteral("20")},
        {QStringLiteral("form"), QStringLiteral("A form to open (repeatable; default every document form)."),
         QStringLiteral("name")},
        {QStringLiteral("budget-kb"), QStringLiteral("Growth allowed per form, kB (default 2048)."),
         QStringLiteral("kB"), QStringLiteral("2048")},
    });
    parser.process(application);
    QString folder = parser.value(QStringLiteral("dir"));
    if (folder.isEmpty())
        folder = QDir(QDir::tempPath()).filePath(QStringLiteral("bench_openings_%1").arg(QCoreApplication::applicationPid()));
    if (auto year = benchgen::openFolder(folder); !year) {
        std::fprintf(stderr, "no folder: %s\n", qPrintable(year.error()));
        return 1;
    }
    const int openings = std::max(1, parser.value(QStringLiteral("openings")).toInt());
    const int settled = std::clamp(parser.value(QStringLiteral("settled")).toInt(), 1, openings);
    const double budget = parser.value(QStringLiteral("budget-kb")).toDouble();
    QStringList names = parser.values(QStringLiteral("form"));
    if (names.isEmpty())
        for (const char* name : kDocumentForms)
            names << QLatin1String(name);

    // Every question is answered as Enter answers it, so that nothing waits for a hand.
    MessageBoxScript boxes;
    boxes.enterWhenOut = true;
    setMessageBoxScript(&boxes);
    report::previewWithoutPrinter();
    registerAllForms();
    if (!signIn(QStringLiteral("SUPERVISOR"), QStringLiteral("HOSPITAL"))) {
        std::fprintf(stderr, "the sign-in did not open the main window (%s)\n", qPrintable(boxes.last()));
        return 1;
    }
    boxes.shown.clear();

    int over = 0;
    std::printf("%d openings of each form, counted after the first %d; budget %.0f kB (%s), %.0f ms an opening\n", openings, settled,
                budget, kResidentJudged ? "resident and heap" : "heap only, under AddressSanitizer", kOpeningBudgetMs);
    for (const QString& name : std::as_const(names)) {
        const auto grew = openAndClose(name, openings, settled, boxes);
        if (!grew)
            return 1;
        const bool overBudget = (kResidentJudged && grew->residentKb > budget) || grew->heapKb > budget;
        over += overBudget;
        const bool slow = grew->medianMs > kOpeningBudgetMs;
        std::printf("%-10s resident %+8.0f kB, heap %+8.0f kB (%+.1f kB an opening)%s; opened in %.0f ms first, "
                    "%.0f ms median%s\n",
                    qPrintable(name), grew->residentKb, grew->heapKb, grew->heapKb / std::max(1, openings - settled),
                    overBudget ? "  OVER BUDGET" : "", grew->firstMs, grew->medianMs, slow ? "  SLOW" : "");
    }
    std::printf("resident %.1f MB, peak %.1f MB\n", residentKb() / 1024.0, benchgen::peakMemoryMb());
    forms().unloadAll();
    setMessageBoxScript(nullptr);
    return over ? 2 : 0;
}
