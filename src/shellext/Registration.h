#pragma once

class QString;

/// Writes the user's desktop entry for the host program, and lists that among the programs that open data files:
/// after those already listed and after Vantrel, so that it does not become their default. Doing it again only
/// renews the entry. The entry names the types for which it added Vantrel, so that taking it out again leaves a
/// choice of Vantrel that the user had made. Throws CFileException.
void vRegisterHost(const QString& sHostPath);
