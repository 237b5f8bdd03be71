#pragma once

#include <QByteArray>
#include <QPaintDevice>
#include <QSize>

#include <memory>

/// A paint device that records what is painted on it as an enhanced metafile (EMF).
///
/// Lines, fills, clipping, images and text (Unicode, at any angle) stay editable objects in the program that
/// receives the picture. The format has no transparency: a translucent colour is mixed with white.
class CMetafile : public QPaintDevice
{
public:
    static constexpr QSize kDefaultFrame{12000, 8000};
    static constexpr char kMimeType[] = "image/x-emf";

    /// `frame` is the size of the picture in 0.01 mm.
    explicit CMetafile(QSize frame = kDefaultFrame);
    ~CMetafile() override;

    /// The file; empty until the painter has ended.
    QByteArray Bytes() const;

    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class CEngine;

    QSize m_frame;
    std::unique_ptr<CEngine> m_pEngine;
};
