"""Drawing, text, sound and packing code of the asset generator
(tools/gerar_assets.py)."""
