#include "modes/appli/CalcDoc.h"

SScanMode CalcMode(SScanMode waveMode, DataType type, std::optional<LegacyKind> olderKind,
                   const QString& sQ6900Extension)
{
    using enum LegacyLine;
    constexpr LegacyKind kSpectrum = LegacyKind::Wavelength;
    const QStringList q6900 = olderKind ? QStringList{sQ6900Extension, "UV1"} : QStringList{"UV1"};

    SScanMode mode = std::move(waveMode);
    mode.type = type;
    mode.sUnprocessedKind = DataKind::Processed;
    mode.bJapaneseStepNames = false;
    mode.olderFormats = {{Q6900, kSpectrum, q6900}, {Q4700, kSpectrum, {}}, {Q86X, kSpectrum, {"UTS"}}};
    if (olderKind)
        mode.olderFormats.insert(mode.olderFormats.end() - 1, {{Q6900, *olderKind, q6900}, {Q4700, *olderKind, {}}});
    return mode;
}
