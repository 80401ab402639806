/*
 * Builds the labels, grid and buttons that a report form's configuration places, and moves one
 * report through them. `fill` supplies the report, `fill_fields` spreads it over the labels and
 * the grid, and printing and exporting read it back from those widgets, so they work on what the
 * last good fill left there. The constructor only builds; the first fill waits for the load or the
 * activation, when the derived class that implements `fill` exists.
 */
#include "common/reportform/reportform.h"

#include "common/form/keys/controls.h"
#include "common/printout/textprintout.h"
#include "common/printout/textprintoutview.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"
#include "platform/forms/wholefigure.h"

#include <QLabel>
#include <QPushButton>

namespace {

const QColor Orange(255, 128, 0);

// Made without text, since fill_fields writes it later. The label must fill its own background, or
// the colour paintBack sets would not show.
QLabel* placedLabel(QWidget* parent, const char* name, const ReportForm::LabelPlace& p)
{
    QLabel* l = controls::label(parent, name, QString(), p.rect, p.font, p.text);
    l->setAlignment(p.align);
    l->setAutoFillBackground(true);
    return l;
}

QPushButton* orangeButton(QWidget* parent, const char* name, const QString& caption, const QRectF& place)
{
    QPushButton* b = controls::button(parent, name, caption, place, controls::sansSerif(8.25, true));
    // Orange.name() yields "#ff8000" for 255, 128, 0, a form the style sheet reads.
    b->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; }").arg(Orange.name()));
    return b;
}

// Takes null because LBLHD3 exists only for a configured firm line. Changing a copy of the
// widget's own palette keeps its other colours, such as the text colour.
void paintBack(QWidget* w, const QColor& colour)
{
    if (!w)
        return;
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
}

} // namespace

// The base reads config.kind before the member moves config away, as bases are initialised first;
// in the body only m_config may be read.
ReportForm::ReportForm(const char* name, Config config)
    : Form(QString::fromLatin1(name), config.kind), m_config(std::move(config))
{
    setWindowTitle(m_config.caption);
    if (m_config.kind == Kind::TopLevel)
        setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                       | Qt::WindowCloseButtonHint);
    if (m_config.firm)
        LBLHD3 = placedLabel(this, "LBLHD3", *m_config.firm);
    LBLHD1 = placedLabel(this, "LBLHD1", m_config.title);
    LBLHD2 = placedLabel(this, "LBLHD2", m_config.period);

    ReportGrid::Options o = m_config.gridOptions;
    // The lambdas call through `this` at key time, so the derived class's rowEnter runs although
    // this constructor finishes before that class is built.
    o.enter = [this](int row) { rowEnter(row); };
    o.escape = [this] { Unload(); };
    MF2 = new ReportGrid(this, o);
    MF2->setObjectName(QStringLiteral("MF2"));
    const QRectF g = m_config.grid;
    MF2->setGeometry(twips::rect(g.left(), g.top(), g.width(), g.height()));

    LBLDBTOT = placedLabel(this, "LBLDBTOT", m_config.debitTotal);
    LBLCBTOT = placedLabel(this, "LBLCBTOT", m_config.creditTotal);
    Command1 = orangeButton(this, "Command1", m_config.printCaption, m_config.print);
    Command2 = orangeButton(this, "Command2", QStringLiteral("EXPORT TO EXCEL"), m_config.exportButton);
    // A form without a place for a button has none to show.
    Command1->setVisible(!m_config.print.isNull());
    Command2->setVisible(!m_config.exportButton.isNull());
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    setTabOrder(MF2, Command1);
    setTabOrder(Command1, Command2);
    closesOnEscape();
}

void ReportForm::Form_Load()
{
    if (m_config.fillOnLoad)
        fill_fields();
}

void ReportForm::Form_Activate()
{
    setAutoFillBackground(true);
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(LBLHD1), static_cast<QWidget*>(LBLHD2),
                       static_cast<QWidget*>(LBLHD3), static_cast<QWidget*>(LBLDBTOT),
                       static_cast<QWidget*>(LBLCBTOT)})
        paintBack(w, BackColour);
    if (m_config.place) {
        const QRectF p = m_config.place();
        setTwipsGeometry(p.left(), p.top(), p.width(), p.height());
    }
    // Exactly one of load and activation fills: with fillOnLoad set, coming back to the form keeps
    // its rows; otherwise each activation reads the report again.
    if (!m_config.fillOnLoad)
        fill_fields();
}

void ReportForm::fill_fields()
{
    Result<reporttable::Report> view = fill();
    // Leaves before the first widget is touched, so labels and grid still show the previous report
    // together.
    if (!view) {
        MessageBox::show(QStringLiteral("THE REPORT WAS NOT READ: ") + view.error(), MessageBox::OkOnly,
                         MessageBox::Exclamation);
        return;
    }
    if (LBLHD3)
        LBLHD3->setText(view->firm);
    LBLHD1->setText(view->title);
    LBLHD2->setText(view->period);
    if (view->rows)
        MF2->setRows(view->table.headings, view->rows);
    else
        MF2->setTable(view->table);
    wholefigure::marksMoneyColumns(MF2, view->moneyColumns);
    LBLDBTOT->setText(view->debitTotal);
    LBLCBTOT->setText(view->creditTotal);
    if (m_config.fillFocusesGrid)
        MF2->setFocus(Qt::OtherFocusReason);
}

void ReportForm::printGrid(reportprintout::Print print)
{
    print.headings = MF2->table().headings;
    print.rows = MF2->table().cells();
    // The total labels in their columns' order, unless the report orders them itself.
    if (print.closing.isEmpty())
        print.closing = {QStringLiteral("TOTAL"), LBLDBTOT->text(), LBLCBTOT->text()};
    const auto written = textprintout::write(reportprintout::lines(print));
    if (!written) {
        MessageBox::show(written.error(), MessageBox::OkOnly, MessageBox::Exclamation);
        return;
    }
    openTextPrintout(*written);
}

void ReportForm::exportGrid(const QString& templateName, const QList<sheetexport::HeadingText>& headings,
                            QList<double> widths)
{
    exportReportTable(MF2->table(), templateName, headings, std::move(widths));
}

void exportReportTable(const reporttable::Table& t, const QString& templateName,
                       const QList<sheetexport::HeadingText>& headings, QList<double> widths)
{
    // The grid as the export copies it: the row numbers in column 0, the headings in row 0.
    QList<QStringList> grid{QStringList{QString()} + t.headings};
    for (const QStringList& row : t.cells())
        grid << QStringList{QString()} + row;
    QList<int> columns;
    // Decided before the loop, which itself appends to widths: tested inside, the list would no
    // longer be empty at the second column. Three headings without given widths get 45, 18, 18;
    // given widths go on as they are, even when they are fewer than the columns.
    const bool ownWidths = widths.isEmpty();
    // Starts at 1 to leave out column 0, the blank in the row numbers' place, which is why
    // headings.size() itself is still a valid column.
    for (int c = 1; c <= t.headings.size(); ++c) {
        columns << c;
        if (ownWidths)
            widths << (c == 1 ? 45 : 18);
    }
    sheetexport::Sheet sheet;
    sheet.templateName = templateName;
    sheet.headings = headings;
    sheet.bodyRow = 6;
    sheet.body = sheetexport::copiedRows(grid, columns);
    sheet.columnWidths = widths;
    const auto done = sheetexport::exportSheet(sheet);
    if (!done)
        MessageBox::show(done.error(), MessageBox::OkOnly, MessageBox::Exclamation);
}
