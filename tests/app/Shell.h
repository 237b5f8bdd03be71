#pragma once

#include "app/MainFrame.h"
#include "framework/Profile.h"
#include "libs/files/UVProcScanFile.h"
#include "support/app/Doubles.h"
#include "support/app/RunningApp.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

struct Shell : CRunningApp
{
    Shell() : CRunningApp({vInstallDoubles}) {}

    static QString Write(const QString& sName, const CUVFile& file)
    {
        vWriteFile(TempPath(sName), [&](QIODevice& device) { ASSERT_TRUE(file.bWrite(device)); });
        return TempPath(sName);
    }

    static CUVProcScanFile ScanFile(const QString& sType = FileType::Wavelength, Model iModel = Model::Q8800)
    {
        CUVProcScanFile file{CMasterDirObj(sType)};
        CScanDataObj& scan = file.m_scans.emplace_back().m_data;
        scan.m_run.m_instrument = ToInstrParamsObj(CUVInstrParameters(iModel));
        scan.m_y = {0.1, 0.2, 0.3};
        return file;
    }

    static QString Scan(const QString& sName) { return Write(sName, ScanFile()); }

    static QString MethodFile(const QString& sName, const CUVMethod& method)
    {
        vWriteFile(TempPath(sName), [&](QIODevice& device) { ASSERT_TRUE(method.bSaveMethodFile(device)); });
        return TempPath(sName);
    }

    TemplateId ActiveTemplate() const { return IdOf(*MainFrame().GetActiveDocument()->GetDocTemplate()); }

    const CProfile settings{"Settings"};
};
