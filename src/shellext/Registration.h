#pragma once

class QString;

/// Writes the user's desktop entry for the host program, and lists that among the programs that open data files:
/// after those already listed and after Vantrel, so that it does not become their default. Doing it again only
/// renews the entry. Throws CFileException.
void vRegisterHost(const QString& sHostPath);
