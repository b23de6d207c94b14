#pragma once
// The object registry: finds a placeable template by group and name, lists a group's templates, and finds
// a template's palette icon. Lives on the editor runtime's object (QuillMapEditor::prefabManager) and reads
// the group table QuillMapEditor::prefabGroups and the world's resource store.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/image.h"
#include "engine/core/object_template.h"
#include "map/prefab_group.h"
#include "map/prefab_registry.h"

namespace Tesk {

class PrefabManager : public engine::Behaviour {
 public:
  /// The subfolder of a group path that holds the icons.
  static constexpr std::string_view previewImageFolderName = "PrefabIcons";

  /// Shown for templates without an icon (set with the scene); may be empty.
  std::shared_ptr<const engine::Image> missingIcon;
  /// The registry; absent until built (at start-up or by the first lookup), then fixed.
  std::optional<PrefabRegistry> mapEditorObjects;

  PrefabManager() = default;

  /// A freshly built registry from the group table and the resource store, with the duplicate warnings.
  virtual PrefabRegistry GetMapEditorPrefabs();
  /// The template, or nullptr; builds the registry when it was never built.
  virtual const engine::ObjectTemplate* GetMapEditorPrefab(std::string_view prefabGroup,
                                                           std::string_view prefabName);
  /// The group's templates in registration order; empty for a group that is not registered.
  virtual std::vector<const engine::ObjectTemplate*> GetPrefabsInPrefabGroup(std::string_view prefabGroup);
  /// The first group of the table with that name, or nothing.
  virtual std::optional<PrefabGroup> GetPrefabGroupByName(std::string_view name) const;
  /// The names of every group of the table, in table order (duplicates included).
  virtual std::vector<std::string> GetPrefabGroupNames() const;
  /// The template's icon, or missingIcon when the template or its icon is missing.
  virtual std::shared_ptr<const engine::Image> GetPrefabIcon(std::string_view prefabGroupName,
                                                             std::string_view objName);

  /// A group path as a resource-store folder: every "Resources/" removed.
  static std::string ResourceFolder(std::string_view path);

 protected:
  void OnStart() override;

 private:
  const std::vector<PrefabGroup>& Groups() const;
  PrefabRegistry& Registry();
};

}  // namespace Tesk
