#include "platform/report/layout.h"

#include <QColor>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// The named reports' layouts are compiled into this static library; their resources
// must be registered by hand before the first look-up, or the linker leaves them out.
static void registerLayouts()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(layouts);
        return true;
    }();
    (void)registered;
}

namespace report {

namespace {

// Paper sizes in twips, portrait.
constexpr QSize kA4(11906, 16838);
constexpr QSize kA5(8391, 11906);

int twips(const QJsonObject& o, const char* key) { return o.value(QLatin1String(key)).toInt(); }

Result<Font> readFont(const QJsonObject& o)
{
    Font f;
    f.family = o.value(QLatin1String("family")).toString(f.family);
    f.points = o.value(QLatin1String("points")).toDouble(f.points);
    f.bold = o.value(QLatin1String("bold")).toBool();
    f.italic = o.value(QLatin1String("italic")).toBool();
    f.underline = o.value(QLatin1String("underline")).toBool();
    if (f.points <= 0)
        return Result<Font>::failure(QStringLiteral("a font size must be above 0"));
    return f;
}

Result<Control> readControl(const QJsonObject& o)
{
    static const QHash<QString, Control::Kind> kinds{{"label", Control::Label},
        {"field", Control::Field}, {"line", Control::Line}, {"box", Control::Box},
        {"image", Control::Image}};
    static const QHash<QString, Align> aligns{
        {"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}};

    Control c;
    c.name = o.value(QLatin1String("name")).toString();
    const auto fail = [&](const QString& what) {
        return Result<Control>::failure(QStringLiteral("control %1: %2").arg(c.name, what));
    };
    const QString kind = o.value(QLatin1String("kind")).toString();
    if (!kinds.contains(kind))
        return fail(QStringLiteral("unknown kind \"%1\"").arg(kind));
    c.kind = kinds.value(kind);
    c.rect = QRect(twips(o, "left"), twips(o, "top"), twips(o, "width"), twips(o, "height"));
    if (c.rect.width() < 0 || c.rect.height() < 0)
        return fail(QStringLiteral("a width or height below 0"));
    const auto font = readFont(o.value(QLatin1String("font")).toObject());
    if (!font)
        return fail(font.error());
    c.font = *font;
    const QString align = o.value(QLatin1String("align")).toString(QStringLiteral("left"));
    if (!aligns.contains(align))
        return fail(QStringLiteral("unknown alignment \"%1\"").arg(align));
    c.align = aligns.value(align);
    c.decimals = o.value(QLatin1String("decimals")).toInt(-1);
    c.grouped = o.value(QLatin1String("grouped")).toBool(false);
    c.money = o.value(QLatin1String("money")).toBool(false);
    c.visible = o.value(QLatin1String("visible")).toBool(true);
    c.grows = o.value(QLatin1String("grows")).toBool(false);
    c.color = o.value(QLatin1String("color")).toString();
    if (!c.color.isEmpty() && !QColor::isValidColorName(c.color))
        return fail(QStringLiteral("unknown colour \"%1\"").arg(c.color));

    const QString field = o.value(QLatin1String("field")).toString();
    if (o.contains(QLatin1String("expression"))) {
        const QString e = o.value(QLatin1String("expression")).toString();
        if (e == QLatin1String("pageOfPages"))
            c.content = Control::PageOfPages;
        else if (e == QLatin1String("sum") && !field.isEmpty())
            c.content = Control::Sum, c.text = field;
        else
            return fail(QStringLiteral("unknown expression \"%1\"").arg(e));
    } else if (o.contains(QLatin1String("field"))) {
        c.content = Control::FieldValue, c.text = field;
    } else if (o.contains(QLatin1String("runtimeCaption"))) {
        c.content = Control::RunTimeCaption;
        c.text = o.value(QLatin1String("runtimeCaption")).toString();
        c.designCaption = o.value(QLatin1String("caption")).toString();
    } else if (o.contains(QLatin1String("picture"))) {
        c.text = o.value(QLatin1String("picture")).toString();
    } else if (o.contains(QLatin1String("caption"))) {
        c.content = Control::Caption, c.text = o.value(QLatin1String("caption")).toString();
    }
    return c;
}

Status readSection(const QJsonObject& root, const char* key, Section& section)
{
    const QJsonObject o = root.value(QLatin1String(key)).toObject();
    section.height = twips(o, "height");
    if (section.height < 0)
        return Status::failure(QStringLiteral("%1: a height below 0").arg(QLatin1String(key)));
    for (const QJsonValue& v : o.value(QLatin1String("controls")).toArray()) {
        auto c = readControl(v.toObject());
        if (!c)
            return Status::failure(QStringLiteral("%1: %2").arg(QLatin1String(key), c.error()));
        section.controls.append(*c);
    }
    return Status::success();
}

} // namespace

QSize Layout::paperSize() const
{
    const QSize s = paper == A5 ? kA5 : paper == Roll ? QSize(rollWidth, kA4.height()) : kA4;
    return landscape ? s.transposed() : s;
}

void Layout::useRoll(int widthTwips)
{
    paper = Roll;
    rollWidth = widthTwips;
    landscape = false;
    marginLeft = marginRight = 144; // a tenth of an inch
    fitWidth = true;
}

Result<Layout> parseLayout(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (!doc.isObject())
        return Result<Layout>::failure(QStringLiteral("the report layout is not a JSON object: ")
                                       + error.errorString());
    const QJsonObject root = doc.object();
    Layout l;
    l.name = root.value(QLatin1String("name")).toString();
    l.title = root.value(QLatin1String("title")).toString();
    const QString paper = root.value(QLatin1String("paper")).toString(QStringLiteral("A4"));
    if (paper != QLatin1String("A4") && paper != QLatin1String("A5") && paper != QLatin1String("roll"))
        return Result<Layout>::failure(QStringLiteral("unknown paper \"%1\"").arg(paper));
    l.paper = paper == QLatin1String("A5") ? Layout::A5 : paper == QLatin1String("roll") ? Layout::Roll : Layout::A4;
    l.rollWidth = root.value(QLatin1String("rollWidth")).toInt(l.rollWidth);
    if (l.rollWidth <= 0)
        return Result<Layout>::failure(QStringLiteral("a roll's width must be above 0"));
    l.landscape = root.value(QLatin1String("orientation")).toString() == QLatin1String("landscape");
    if (root.contains(QLatin1String("margins"))) {
        const QJsonObject m = root.value(QLatin1String("margins")).toObject();
        l.marginLeft = twips(m, "left");
        l.marginTop = twips(m, "top");
        l.marginRight = twips(m, "right");
        l.marginBottom = twips(m, "bottom");
    }
    l.pageHeaderOnFirstPage = root.value(QLatin1String("pageHeaderOnFirstPage")).toBool(true);
    l.fitWidth = root.value(QLatin1String("fitWidth")).toBool(false);
    const std::pair<const char*, Section*> sections[] = {{"reportHeader", &l.reportHeader},
        {"pageHeader", &l.pageHeader}, {"detail", &l.detail}, {"pageFooter", &l.pageFooter},
        {"reportFooter", &l.reportFooter}, {"groupHeader", &l.groupHeader}, {"groupFooter", &l.groupFooter}};
    l.groupBy = root.value(QLatin1String("groupBy")).toString();
    for (const auto& [key, section] : sections) {
        const Status s = readSection(root, key, *section);
        if (!s)
            return Result<Layout>(s);
    }
    return l;
}

Layout fittedToWidth(const Layout& layout)
{
    Section Layout::*const sections[] = {&Layout::reportHeader, &Layout::pageHeader, &Layout::detail,
                                         &Layout::pageFooter, &Layout::reportFooter, &Layout::groupHeader,
                                         &Layout::groupFooter};
    int widest = 0;
    for (auto s : sections)
        for (const Control& c : (layout.*s).controls)
            widest = qMax(widest, c.rect.right() + 1);
    const int room = layout.paperSize().width() - layout.marginLeft - layout.marginRight;
    if (!layout.fitWidth || widest <= room || room <= 0)
        return layout;
    const double f = double(room) / widest;
    const auto scaled = [f](int v) { return int(v * f); };
    Layout out = layout;
    for (auto s : sections) {
        Section& section = out.*s;
        section.height = scaled(section.height);
        for (Control& c : section.controls) {
            // Both edges are scaled, not the size, so that controls that meet in the layout
            // (a rule ending on the frame) still meet.
            const int left = scaled(c.rect.x()), top = scaled(c.rect.y());
            c.rect = QRect(left, top, scaled(c.rect.x() + c.rect.width()) - left, scaled(c.rect.y() + c.rect.height()) - top);
            c.font.points *= f;
        }
    }
    return out;
}

Result<Layout> loadLayout(const QString& path)
{
    registerLayouts();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Result<Layout>::failure(QStringLiteral("the report layout %1 cannot be read").arg(path));
    auto layout = parseLayout(file.readAll());
    if (!layout)
        return Result<Layout>(layout.status().prefixed(path + QStringLiteral(": ")));
    return layout;
}

} // namespace report
