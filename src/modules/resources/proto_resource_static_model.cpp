/*
 * Registers the base definition first, and then the two fields that this type adds to it, under
 * their names in the data.
 */
#include "modules/resources/proto_resource_static_model.h"

#include "engine/reflect/type.h"

namespace Velkaro::Prototype {

void ProtoResourceStaticModel::Describe(Type<ProtoResourceStaticModel>& type) {
    type.Base<Core::ResourceStaticModel>();
    type.Field<&ProtoResourceStaticModel::maxAmount>("max_amount");
    type.Field<&ProtoResourceStaticModel::isGlobal>("is_global");
}

} // namespace Velkaro::Prototype
