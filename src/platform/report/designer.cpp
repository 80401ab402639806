#include "platform/report/designer.h"

#include "platform/report/report.h"

namespace report {

namespace {

report::Section* sectionOf(Layout& l, int index)
{
    switch (index) {
    case Designer::ReportHeader: return &l.reportHeader;
    case Designer::PageHeader: return &l.pageHeader;
    case Designer::Detail: return &l.detail;
    case Designer::PageFooter: return &l.pageFooter;
    case Designer::ReportFooter: return &l.reportFooter;
    }
    return nullptr;
}

} // namespace

Designer::Designer(Layout layout, QString previewTitle) : m_layout(std::move(layout)), m_title(std::move(previewTitle))
{
    if (m_title.isEmpty())
        m_title = m_layout.titleOrName();
}

Result<Designer> Designer::named(const QString& name, const QString& previewTitle)
{
    auto layout = loadLayout(QStringLiteral(":/reports/%1.json").arg(name));
    if (!layout)
        return layout.status();
    return Designer(std::move(*layout), previewTitle);
}

void Designer::bind(RecordSet rows) { m_rows = std::move(rows); }

Control* Designer::control(int section, const QString& name)
{
    report::Section* s = sectionOf(m_layout, section);
    if (!s)
        return nullptr;
    for (Control& c : s->controls)
        if (c.name.compare(name, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

void Designer::setCaption(int section, const QString& name, const QString& caption)
{
    if (Control* c = control(section, name)) {
        c->content = Control::Caption;
        c->text = caption;
    }
}

void Designer::setVisible(int section, const QString& name, bool visible)
{
    if (Control* c = control(section, name))
        c->visible = visible;
}

void Designer::setGeometry(int section, const QString& name, const QRect& twips)
{
    if (Control* c = control(section, name))
        c->rect = twips;
}

void Designer::setPicture(int section, const QString& name, const QString& path)
{
    if (Control* c = control(section, name); c && c->kind == Control::Image)
        c->text = path;
}

PageModel Designer::pages() const
{
    // The designer's own title names its pages, as its preview is named.
    PageModel model = paginate(m_layout, m_rows);
    model.title = m_title;
    return model;
}

bool Designer::printAll(const QString& printer) const { return print(pages(), printer, m_title); }

} // namespace report
