#pragma once

#include <QPixmap>
#include <QPushButton>

// A graphical command button without a caption: its face is a picture, drawn centred
// and clipped to the button as the original graphical buttons did. Enter and the
// space bar press the focused button.
class PictureButton : public QPushButton
{
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent = nullptr);

    void setFace(const QPixmap& face);
    const QPixmap& face() const { return m_face; }

    // A face of faceSize showing label in white on a light violet ground.
    static QPixmap paintFace(const QString& label);
    static constexpr QSize faceSize{210, 54};
    static const QColor ground;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_face;
};
