#include "app/picturebutton.h"

#include <QPainter>

const QColor PictureButton::ground(147, 112, 219);

PictureButton::PictureButton(QWidget* parent) : QPushButton(parent)
{
    // Outside a dialog a push button ignores Enter unless it is an auto-default one.
    setAutoDefault(true);
    setFocusPolicy(Qt::StrongFocus);
}

void PictureButton::setFace(const QPixmap& face)
{
    m_face = face;
    update();
}

QPixmap PictureButton::paintFace(const QString& label)
{
    QPixmap face(faceSize);
    face.fill(ground);
    QPainter p(&face);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(15);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(face.rect(), Qt::AlignCenter, label);
    return face;
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), ground);
    QPoint at((width() - m_face.width()) / 2, (height() - m_face.height()) / 2);
    if (isDown())
        at += QPoint(1, 1);
    p.drawPixmap(at, m_face);
    p.setPen(isDown() ? palette().color(QPalette::Dark) : palette().color(QPalette::Light));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (hasFocus()) {
        p.setPen(QPen(Qt::white, 1, Qt::DotLine));
        p.drawRect(rect().adjusted(3, 3, -4, -4));
    }
    if (!isEnabled())
        p.fillRect(rect(), QColor(255, 255, 255, 140));
}
