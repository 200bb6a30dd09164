#pragma once

#include "calibrators/gas/zq53calibrator.h"
#include "calibrators/gas/zq54calibrator.h"
#include "calibrators/multigas/mzrcalibrator.h"
#include "calibrators/multigas/zq58calibrator.h"
#include "gaspagerig.h"
#include "gasrig.h"
#include "pagerig.h"
#include "sim_mzr.h"
#include "sim_zq58.h"
#include "windowrig.h"

#include <QStringList>

#include <memory>

// The gas units whose pages several end-to-end tests drive, each at a
// firmware that has every setting of its page: ZQ53, ZQ54 (H2 at firmware
// 60, and HCL at firmware 4, which takes the span gas first), the DU400 gas
// units GS and GS(P), ZQ58 and ZO320-MZR.
enum class GasUnit { Zq53, Zq54, Zq54Old, Gs, Gsp, Zq58, Mzr };

// The unit's page, opened by the real main window on its simulated unit;
// null when it did not open. The first read may still be running.
inline std::unique_ptr<WindowRig> openGasUnit(GasUnit unit)
{
    switch (unit) {
    case GasUnit::Zq53:
        return std::make_unique<GasRig<Zq53Calibrator>>(QStringLiteral("ZQ53"), 60);
    case GasUnit::Zq54:
        return std::make_unique<GasRig<Zq54Calibrator>>(QStringLiteral("ZQ54-H2-4"), 60);
    case GasUnit::Zq54Old:
        return std::make_unique<GasRig<Zq54Calibrator>>(QStringLiteral("ZQ54-HCL"), 4);
    case GasUnit::Gs:
    case GasUnit::Gsp: {
        auto rig = std::make_unique<GasPageRig>();
        if (!rig->open(unit == GasUnit::Gs ? 404 : 405, unit == GasUnit::Gs ? 58 : 30))
            return nullptr;
        return rig;
    }
    case GasUnit::Zq58: {
        auto rig = std::make_unique<PageRig<Zq58Calibrator>>([](SimDevice& d) { new SimZq58(&d, 36); });
        rig->pollCommands = {QStringLiteral("ATCQ"), QStringLiteral("ATCUV")};
        return rig;
    }
    case GasUnit::Mzr: {
        auto rig = std::make_unique<PageRig<MzrCalibrator>>([](SimDevice& d) { new SimMzr(&d); });
        rig->pollCommands = {QStringLiteral("ATCH"), QStringLiteral("ATCUV")};
        return rig;
    }
    }
    return nullptr;
}
