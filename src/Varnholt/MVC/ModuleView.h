#pragma once

#include "Varnholt/MVC/Model.h"
#include "Varnholt/MVC/ModuleComponent.h"

namespace Varnholt::MVC {

template <class TModel>
class IBehaviourWithModel {
public:
    virtual ~IBehaviourWithModel() = default;
    virtual void Model(std::shared_ptr<TModel> model) = 0;
};

/// A component of the class TBase that shows a model, which it shares with whoever filled it.
template <class TBase, class TModel>
class ViewWithModel : public TBase, public IBehaviourWithModel<TModel> {
public:
    /// Only the first assignment renders; later changes are shown by the view's own functions.
    void Model(std::shared_ptr<TModel> model) override {
        _model = std::move(model);
        if (!std::exchange(_setupConfirmed, true)) {
            SetModel();
        }
    }

    /// Null until the first assignment, and again once the view is destroyed.
    const std::shared_ptr<TModel>& Model() const { return _model; }

protected:
    /// Shows _model for the first time.
    virtual void SetModel() {}

    void OnDestroy() override { _model.reset(); }

    std::shared_ptr<TModel> _model;

private:
    bool _setupConfirmed = false;
};

/// A view with a model and a controller.
template <class TModel>
class ModuleView : public ViewWithModel<ModuleComponent, TModel> {};

/// A view with a model but no controller.
template <class TModel>
class ComponentView : public ViewWithModel<BehaviourComponent, TModel> {};

} // namespace Varnholt::MVC
