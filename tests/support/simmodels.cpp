#include "simmodels.h"

#include "sim_cs.h"
#include "sim_env.h"
#include "sim_gas.h"
#include "sim_gs.h"
#include "sim_mzr.h"
#include "sim_pm.h"
#include "sim_ts.h"
#include "sim_zq10.h"
#include "sim_zq20.h"
#include "sim_zq58.h"
#include "sim_zqtc.h"

#include <QString>

namespace SimModels {

QList<Model> all()
{
    using E = SimEnv::Model;
    auto env = [](E m, int fw) { return [m, fw](SimDevice& d) { SimEnv::load(d, m, fw); }; };
    auto tc = [](int model, int fw) { return [model, fw](SimDevice& d) { SimZqTc::load(d, model, fw); }; };
    auto zq20 = [](int model) { return [model](SimDevice& d) { new SimZq20Unit(&d, model, 16); }; };
    auto gas = [](const char* model) {
        return [model](SimDevice& d) { new SimZqGasUnit(&d, QString::fromLatin1(model), 60); };
    };
    auto gs = [](int model, int fw) { return [model, fw](SimDevice& d) { new SimGasUnit(&d, model, fw); }; };
    return {
        {"ZQ10", 10, [](SimDevice& d) { SimZq10::load(d, 15); }},
        {"ZQ11", 11, tc(11, 30)},
        {"ZQ12", 12, tc(12, 25)},
        {"ZQ13", 13, tc(13, 20)},
        {"ZQ20A", 21, zq20(21)},
        {"ZQ20B", 22, zq20(22)},
        {"ZQ20C", 23, zq20(23)},
        {"ZQ30", 30, tc(30, 20)},
        {"ZQ40", 40, tc(40, 20)},
        {"ZQ50", 50, env(E::Zq50, 38)},
        {"ZQ51", 51, env(E::Zq51, 22)},
        {"ZQ52 CO2", 51, env(E::Zq52Co2, 21)},
        {"ZQ52", 52, env(E::Zq52, 14)},
        {"ZQ53", 53, gas("ZQ53")},
        {"ZQ54-NO-1000", 54, gas("ZQ54-NO-1000")},
        {"ZQ54-O2", 54, gas("ZQ54-O2")},
        {"ZQ54-H2-4", 54, gas("ZQ54-H2-4")},
        {"ZQ58", 58, [](SimDevice& d) { new SimZq58(&d, 10); }},
        {"ZQ59 T", 59, env(E::Zq59T, 25)},
        {"ZQ59 N", 59, env(E::Zq59N, 25)},
        {"ZQ60", 60, env(E::Zq60, 1)},
        {"ZO320-WVE", 300, [](SimDevice& d) { SimWve::load(d, 21); }},
        {"ZO320-MZR", 302, [](SimDevice& d) { new SimMzr(&d, 12); }},
        {"DU400-TS", 401, [](SimDevice& d) { SimTs::load(d, 38); }},
        {"DU400-CS", 402, [](SimDevice& d) { new SimCsUnit(&d, 47); }},
        {"DU400-PM", 403, [](SimDevice& d) { SimPm::load(d, 30); }},
        {"DU400-GS", 404, gs(404, 40)},
        {"DU400-GS(P)", 405, gs(405, 10)},
    };
}

} // namespace SimModels
