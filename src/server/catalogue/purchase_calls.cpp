/*
 * Names the fields of the purchase replies, so that a reply can be read into the call that asked
 * for it.
 */
#include "server/catalogue/purchase_calls.h"

#include "engine/reflect/type.h"

namespace Velkaro::Core {

void CallInApp::Describe(Type<CallInApp>& type) {
    type.Base<CallBase>();
    type.Field<&CallInApp::prizes>("prizes");
    type.Field<&CallInApp::tid>("tid");
}

void CallPurchaseSale::Describe(Type<CallPurchaseSale>& type) {
    // The base is `CallInApp` here, so `prizes` and `tid` are read too, and `noSales` comes on
    // top.
    type.Base<CallInApp>();
    type.Field<&CallPurchaseSale::noSales>("noSales");
}

void CallRefreshSales::Describe(Type<CallRefreshSales>& type) {
    type.Base<CallBase>();
    type.Field<&CallRefreshSales::noSales>("noSales");
}

void CallInGame::Describe(Type<CallInGame>& type) {
    type.Base<CallBase>();
    type.Field<&CallInGame::prizes>("prizes");
}

} // namespace Velkaro::Core
