#include "EditorWindow.h"

EditorWindow::EditorWindow (juce::AudioPluginInstance& plugin)
    : juce::DocumentWindow (plugin.getName(), juce::Colours::black, juce::DocumentWindow::closeButton)
{
    // The window's client area is the view itself, so the view's screen position is the window's.
    setUsingNativeTitleBar (true);
    setResizable (true, false);

    if (auto* editor = plugin.createEditorIfNeeded())
        setContentOwned (editor, true);

    setTopLeftPosition (0, 0);
    setVisible (true);
}

EditorWindow::~EditorWindow()
{
    // The view goes first: it detaches from the plug-in while the window still exists.
    clearContentComponent();
}

juce::Rectangle<int> EditorWindow::requestViewSize (int width, int height)
{
    setSize (width, height);

    if (auto* view = getContentComponent())
        return view->getLocalBounds();

    return {};
}

juce::Rectangle<int> EditorWindow::getViewScreenBounds() const
{
    if (auto* view = getContentComponent())
        return view->getScreenBounds();

    return {};
}

void EditorWindow::runMessagesFor (int milliseconds)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
}

PluginWithEditor::PluginWithEditor (std::unique_ptr<juce::AudioPluginInstance> pluginToHold)
    : plugin (std::move (pluginToHold))
{
}

PluginWithEditor::~PluginWithEditor() { closeEditor(); }

EditorWindow* PluginWithEditor::openEditor()
{
    if (window == nullptr && plugin != nullptr)
    {
        window = std::make_unique<EditorWindow> (*plugin);

        if (! window->hasView())
            window.reset();
    }

    return window.get();
}

void PluginWithEditor::closeEditor() { window.reset(); }
