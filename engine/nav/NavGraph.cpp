/*
 * Enters the graph in the current engine's NavWorld while it is enabled. The world is kept in
 * m_world so that disabling removes the graph from that same one.
 */
#include "engine/nav/NavGraph.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/nav/NavWorld.h"

namespace engine {

void NavGraph::fields(FieldVisitor& v) { v.field("graphIndex", m_graphIndex); }

void NavGraph::onEnable()
{
    if (!Engine::hasCurrent()) return;
    m_world = &Engine::current().nav();
    m_world->addGraph(*this);
}

void NavGraph::onDisable()
{
    NavWorld* world = m_world;
    m_world = nullptr;
    if (world) world->removeGraph(*this);
}

}  // namespace engine
