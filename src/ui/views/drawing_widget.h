// A chart made in the core shown in a window: the drawing stretched onto the widget on white, as
// the Graph View shows its own (the Study and Uncertainty dialogs' charts).
#pragma once

#include "core/views/drawing.h"

#include <QWidget>

namespace flowmar {

class DrawingWidget : public QWidget {
public:
    explicit DrawingWidget(QSize hint = {640, 480}, QWidget* parent = nullptr);

    void setDrawing(Drawing drawing);
    const Drawing& drawing() const { return m_drawing; }
    QSize sizeHint() const override { return m_hint; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Drawing m_drawing;
    QSize m_hint;
};

} // namespace flowmar
