#pragma once

// What the toolkit's sources share of Qt.

#include "platform/widgets/Widget.h"

#include <QToolButton>

/// Gives one role of the widget's palette that colour; while the widget is disabled, it fades.
void SetColor(QWidget& ioWidget, QPalette::ColorRole iRole, ZYNVidColor iColor);

/// A tool button whose caption may be cropped.
class ZYNCroppedButton : public QToolButton
{
public:
    using QToolButton::QToolButton;

    void SetCropProperty(ZYNVidCropProperty iCrop);
    QSize minimumSizeHint() const override;

protected:
    /// The caption, for a button that is only so wide.
    QString GetCroppedCaption() const;
    void paintEvent(QPaintEvent* iEvent) override;

private:
    int GetCaptionWidth() const;

    ZYNVidCropProperty _crop = ZYNVidCropProperty::None;
};
