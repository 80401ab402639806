#pragma once

#include "core/record_set.h"
#include "core/result.h"
#include "platform/report/layout.h"
#include "platform/report/pagemodel.h"

#include <QRect>
#include <QString>

// A report designer: a layout that the code printing it fills at run time. The code binds
// the rows of the detail band, addresses controls by section and name to set their
// captions, visibility, place, size and picture, then prints every page without a
// dialog, or the screens show it in a preview window that does not wait for it
// (platform/report/preview.h).
namespace report {

class Designer
{
public:
    // The sections by the number printing code addresses them with.
    enum Section { ReportHeader = 1, PageHeader = 2, Detail = 3, PageFooter = 4, ReportFooter = 5 };

    explicit Designer(Layout layout, QString previewTitle = {});
    // The named layout from the resources (":/reports/<name>.json").
    static Result<Designer> named(const QString& name, const QString& previewTitle = {});

    const Layout& layout() const { return m_layout; }
    // Lays the report out on a receipt roll of that width (Layout::useRoll).
    void useRoll(int widthTwips) { m_layout.useRoll(widthTwips); }
    // A 3-inch roll, the receipt printers' paper.
    static constexpr int ThreeInchRoll = 4320;

    // The rows of the detail band, in their order; binding replaces earlier rows.
    void bind(RecordSet rows);

    // The control of that name in that section, the name's letter case ignored; null
    // when the section holds none (the same name in another section does not answer).
    Control* control(int section, const QString& name);

    // Each sets one property of the named control; a control the section does not hold
    // is passed over without effect. A caption replaces what a label shows.
    void setCaption(int section, const QString& name, const QString& caption);
    void setVisible(int section, const QString& name, bool visible);
    // Place and size in twips within the section.
    void setGeometry(int section, const QString& name, const QRect& twips);
    // An image's picture: a file or resource path.
    void setPicture(int section, const QString& name, const QString& path);

    PageModel pages() const;
    // The preview window's title: the one given, else the layout's title.
    const QString& title() const { return m_title; }
    // Every page on the named printer (empty: the program's current printer), with no
    // dialog and no preview. False when nothing was printed.
    bool printAll(const QString& printer = {}) const;

private:
    Layout m_layout;
    QString m_title;
    RecordSet m_rows;
};

} // namespace report
