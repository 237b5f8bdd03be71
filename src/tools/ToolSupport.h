#pragma once

// What several of the spectrum tools need.

#include "libs/spectrum/UVSpectrumVector.h"

#include <QSize>

class CField;
class QListWidget;

inline constexpr QSize kLargePreview(560, 400);

/// The ends of the data, lowest first, at their precision.
CDoubleRange RoundedXRange(const CUVScanData& data);

/// Lets the Y axis take in values that processing has raised above it, unless the user has zoomed in.
void vTakeInRaisedValues(CUVSpectrumVector& spectra);

/// Lets a number field take no more characters than the longer of its limits has.
CField& LimitLength(CField& field, CDoubleRange limits, int iDecimals);

/// The documents of the open scan windows that hold data of the same quantity as `model`, wavelengths or times,
/// from the active window on. Those that only illustrate other results are left out.
std::vector<CUVSpectrumVector*> OpenScanDocuments(const CUVSpectrumVector& model);

/// The spectra of a document, in order.
std::vector<SOwnedSpectrum> SpectraOf(CUVSpectrumVector& document);

/// "name(file)", which tells apart the spectra of several windows in one list.
QString sListName(const SOwnedSpectrum& spectrum);

/// Why a step was refused: a full history where one of the spectra has it, else `sOtherwise`.
QString sRefusal(const std::vector<CUVScanData*>& spectra, const QString& sOtherwise);

/// In ascending order.
std::vector<int> SelectedRows(const QListWidget& list);
