/*
 * Components that build instance pools from their bound fields. Bind creates the pools, and for
 * MultiplyComponentPoolFactory, which has one pool for each template, Awake then fills them and
 * records which component classes each template offers. GetByClass relies on that record, so it
 * finds nothing before Awake has run.
 */
#include "Varnholt/Pool/PoolFactories.h"

#include <algorithm>

using namespace Engine;

namespace Varnholt::Pool {

// Runs during static initialization, so the names are registered before main code asks for them.
static const bool kRegistered = RegisterComponent<DynamicPoolFactory>("DynamicPoolFactory") &&
                                RegisterComponent<ComponentPoolFactory>("ComponentPoolFactory") &&
                                RegisterComponent<MultiplyComponentPoolFactory>("MultiplyComponentPoolFactory");

static InstancePool PoolWithParents(const Template& source, const Fields& fields) {
    Object content;
    Object storage;
    fields.Get("content", content);
    fields.Get("poolStorage", storage);
    return {source, content, storage};
}

void DynamicPoolFactory::Bind(Fields& fields) {
    Template source;
    fields.Get("template", source);
    // Both parents are this object, so idle and used instances are siblings and differ only in
    // being active.
    _pool.emplace(source, GetObject(), GetObject());
}

void ComponentPoolFactory::Bind(Fields& fields) {
    Template source;
    fields.Get("template", source);
    fields.Get("count", _count);
    _pool = PoolWithParents(source, fields);
}

void MultiplyComponentPoolFactory::Release(const Component& instance) {
    for (Kind& kind : _kinds) {
        // A pool ignores instances that it did not hand out, so every pool can simply be asked.
        kind.Pool.Release(instance.GetObject());
    }
}

void MultiplyComponentPoolFactory::ReleaseAllInstances() {
    for (Kind& kind : _kinds) {
        kind.Pool.ReleaseAllInstances();
    }
}

void MultiplyComponentPoolFactory::Dispose() {
    for (Kind& kind : _kinds) {
        kind.Pool.Dispose();
    }
}

void MultiplyComponentPoolFactory::Bind(Fields& fields) {
    std::vector<Template> sources;
    fields.Get("templates", sources);
    fields.Get("count", _count);
    for (const Template& source : sources) {
        _kinds.push_back({PoolWithParents(source, fields)});
    }
}

void MultiplyComponentPoolFactory::Awake() {
    for (Kind& kind : _kinds) {
        // With a count of 3 the sample is one of the three and goes back to them; with a count of
        // 0 the Get below creates one, which then stays idle.
        kind.Pool.Prewarm(_count);
        // Only an instance can tell which components a template has.
        const Object sample = kind.Pool.Get();
        for (const Component* component : sample.GetComponents()) {
            // The exact class is recorded, so asking GetByClass for a base class finds no match.
            kind.Classes.emplace_back(typeid(*component));
        }
        kind.Pool.Release(sample);
    }
}

// If several templates have the class, the first in the order of the templates field is used.
// Without a match the result is an empty object.
Object MultiplyComponentPoolFactory::GetByClass(std::type_index type) {
    for (Kind& kind : _kinds) {
        if (std::ranges::count(kind.Classes, type) > 0) {
            return kind.Pool.Get();
        }
    }
    return {};
}

} // namespace Varnholt::Pool
