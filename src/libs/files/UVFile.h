#pragma once

#include "libs/files/Container.h"
#include "libs/files/MasterDirObj.h"

#include <optional>
#include <vector>

class CFields;
class QIODevice;

/// The contents of a native file, on disk or in memory. A subclass is plain data with two constructors: one
/// makes an empty file to fill and write, the other reads a device by calling vRead().
class CUVFile
{
public:
    virtual ~CUVFile() = default;

    /// The content tests read only the header, and leave the device where it was. The first three also accept
    /// the GLP/GMP file of their kind.
    static bool bIsWavelengthFile(QIODevice& file);
    static bool bIsTimeScanFile(QIODevice& file);
    static bool bIsPhotometryFile(QIODevice& file);
    static bool bIsMethodFile(QIODevice& file);
    static bool bIsSampleTableFile(QIODevice& file);
    static bool bIsReportFile(QIODevice& file);
    static bool bIsGLPReportFile(QIODevice& file);
    static bool bIsGLPHardInitilizeFile(QIODevice& file);
    static bool bIsProcessedDataFile(QIODevice& file);

    /// False after reading a truncated, altered or foreign file; the contents then mean nothing.
    bool bIsGood() const { return m_bGood; }
    /// Throws the format error unless the file is good.
    void vCheckGood() const;

    /// The format's name, a blank and its version: "Vantrel native 1.1".
    QString GetVersion() const;

    /// False if the device did not take every byte.
    [[nodiscard]] bool bWrite(QIODevice& file) const;

    /// Lists the contents, all but the header and the blocks.
    virtual void vFields(CFields& f) = 0;

    CMasterDirObj m_header;
    int m_iMinorVersion = Container::kMinorVersion;

protected:
    explicit CUVFile(CMasterDirObj header = {}) : m_header(std::move(header)) {}
    CUVFile(const CUVFile&) = default;
    CUVFile(CUVFile&&) = default;
    CUVFile& operator=(const CUVFile&) = default;
    CUVFile& operator=(CUVFile&&) = default;

    /// Reads the device from its beginning. The test says whether the file is of the subclass's kind. A file of a
    /// minor version before the oldest is not good.
    void vRead(QIODevice& file, bool (*bIsOfKind)(QIODevice&), int iOldestMinorVersion = 0);

    /// Measured data are read from this minor version on, by every reader alike.
    static constexpr int kOldestDataMinorVersion = 1;

    /// The long arrays, which are stored beside the fields and move without a copy. Asked once the fields are read.
    virtual std::vector<std::vector<double>*> Blocks() { return {}; }
    /// Whether the counts and indexes that were read agree with each other.
    virtual bool bIsConsistent() const { return true; }

private:
    bool m_bGood = true;
};
