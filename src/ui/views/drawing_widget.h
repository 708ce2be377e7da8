// A widget that shows one core Drawing stretched onto it, as the Graph View is: the charts of the
// analysis dialogs.
#pragma once

#include "core/views/drawing.h"

#include <QWidget>

namespace flowmar {

class DrawingWidget : public QWidget {
public:
    explicit DrawingWidget(QWidget* parent = nullptr);
    void setDrawing(Drawing drawing);
    const Drawing& drawing() const { return m_drawing; }
    QSize sizeHint() const override { return {640, 480}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Drawing m_drawing{Extent{0, 0, 800, -600}};
};

} // namespace flowmar
