#include "libs/utility/LogRecords.h"

#include "framework/Clock.h"

#include <QStringList>

CUVEventRecord::CUVEventRecord(QString sText, EventType type)
    : m_sText(std::move(sText)), m_type(type), m_time(CClock::LocalTime())
{
}

QString CUVGLPRecord::GetTypeText(int iType)
{
    static const QStringList checks{
        "Wavelength Accuracy (D2) 656.1nm",
        "Wavelength Accuracy (D2) 486.0nm",
        "Wavelength Accuracy (Hg) 546.1nm",
        "Wavelength Accuracy (Hg) 435.8nm",
        "Wavelength Accuracy (Hg) 253.7nm",
        "Wavelength Reproducibility",
        "Bandpass / Resolution",
        "Stray Light (NaNO2 340nm)",
        "Stray Light (NaI 220nm)",
        "Photometric Accuracy",
        "Photometry Reproducibility",
        "Baseline Flatness",
        "Baseline Stability",
        "Noise Level",
        "Hardware Check",
        "Stray Light (CHCl3 1690nm)",
        "Stray Light (CHCl3 2365nm)",
        "Baseline Flatness (N2purge)",
        "Noise Level (NIR)",
        "Stray Light (KCl 198nm)",
        "Stray Light (NaNO2 370nm)",
        "Stray Light (H2O 1420nm)",
        "Wavelength Accuracy JP (Filter)",
        "Wavelength Accuracy JP (D2) 656.1nm",
        "Wavelength Accuracy JP (D2) 486.0nm",
        "Wavelength Accuracy JP (Hg) 546.1nm",
        "Wavelength Accuracy JP (Hg) 435.8nm",
        "Wavelength Accuracy JP (Hg) 365.0nm",
        "Wavelength Accuracy JP (Hg) 253.7nm",
        "Photometric Accuracy JP",
    };
    switch (iType)
    {
    case kBandwidthType: return "Spectral Bandwidth";
    case kUserNoteType: return "User Note";
    default: return checks.value(iType);
    }
}
