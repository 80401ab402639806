#pragma once

#include "platform/print/printerlist.h"

#include <QHash>
#include <QList>

// A printer list for tests: installed printers are whatever the test adds, nothing
// reaches a real printer, and every selection, orientation change and printed line
// is recorded.
class PrinterRecorder : public PrinterList
{
public:
    struct Printed
    {
        QString printer;
        int orientation;
        QString text;
        int pointSize;
    };

    // Adds an installed printer at the end of the list; its details can be edited
    // through the returned reference until the next add.
    PrinterDetails& addPrinter(const QString& name, int orientation = Portrait);
    // Makes a printer the system's default, and current as the default is until a
    // selection (no selection recorded).
    void setDefault(const QString& name)
    {
        m_default = name;
        m_current = name;
    }

    QStringList deviceNames() const override;
    QString currentPrinter() const override { return m_current; }
    QString defaultPrinter() const override { return m_default; }
    bool selectPrinter(const QString& name) override;
    int orientation() const override;
    bool setOrientation(int orientation) override;
    std::optional<PrinterDetails> details(const QString& name) const override;
    bool printLine(const QString& text, int pointSize) override;
    // Records the job and draws each of its pages on an image of the paper at 72 dots
    // per inch, so a drawing fault shows in tests.
    bool printPages(const QString& printer, const PrintJob& job) override;

    // The orientation the program's jobs use on a printer (its default until set).
    int orientationOf(const QString& name) const;

    // When set, setOrientation refuses every value.
    bool refuseOrientation = false;

    QStringList selections;   // every name passed to selectPrinter
    QList<int> orientations;  // every value passed to setOrientation
    QList<Printed> printed;
    struct PrintedJob
    {
        QString printer;
        QString title;
        QPageLayout pageLayout;
        int pageCount;
    };
    QList<PrintedJob> jobs;

private:
    QList<PrinterDetails> m_installed;
    QString m_current;
    QString m_default;
    QHash<QString, int> m_orientation;
};

// Installs a recorder for the lifetime of the guard and restores the list it replaced.
class ScopedPrinters
{
public:
    explicit ScopedPrinters(PrinterList* list) : m_old(setPrinters(list)) {}
    ~ScopedPrinters() { setPrinters(m_old); }
    ScopedPrinters(const ScopedPrinters&) = delete;
    ScopedPrinters& operator=(const ScopedPrinters&) = delete;

private:
    PrinterList* m_old;
};
